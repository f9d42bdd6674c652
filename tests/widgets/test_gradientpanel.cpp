// The caption strip as it is painted, in either layout direction: where its gradient starts,
// where its caption and its check box stand, and that a click on the strip clicks the box.
#include "widgets/GradientPanel.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QImage>
#include <QTest>

using namespace qv;

Q_DECLARE_METATYPE(Qt::LayoutDirection)

namespace {

const QColor kStart(0x16, 0x64, 0x98);
const QColor kEnd(0xB1, 0xE2, 0xED);
constexpr int kWidth = 240;

// Columns in which the white caption shows.
struct Ink
{
    int left = kWidth;
    int right = -1;
};

Ink CaptionInk(const QImage& image)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) > 240) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
        }
    }
    return ink;
}

int Distance(QRgb a, const QColor& b)
{
    return std::abs(qRed(a) - b.red()) + std::abs(qGreen(a) - b.green()) +
           std::abs(qBlue(a) - b.blue());
}

} // namespace

class GradientPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QGuiApplication::setLayoutDirection(Qt::LeftToRight); }

    // Read from the right, the strip is the mirror image of itself read from the left; only the
    // caption's letters are not mirrored.
    void followsTheDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addRow("left to right") << Qt::LeftToRight;
        QTest::addRow("right to left") << Qt::RightToLeft;
    }

    void followsTheDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QGuiApplication::setLayoutDirection(direction);
        const bool mirrored = direction == Qt::RightToLeft;
        // Where a column of the left-to-right strip is found in this one.
        const auto column = [mirrored](int x) { return mirrored ? kWidth - 1 - x : x; };

        QWidget window;
        window.resize(kWidth + 20, 60);
        auto* strip = new TGradientPanel(QStringLiteral("      Enable"), &window);
        strip->SetColors(kStart, kEnd);
        // Room for pictures at the far end, as the ringing window keeps.
        strip->SetTextMargins(8, 48);
        strip->setGeometry(10, 10, kWidth, 20);
        auto* box = new QCheckBox(&window);
        strip->SetCheckBox(box);
        window.show();

        const QImage image = strip->grab().toImage();
        QVERIFY(Distance(image.pixel(column(0), 1), kStart) < 12);
        QVERIFY(Distance(image.pixel(column(kWidth - 1), 1), kEnd) < 12);

        // The caption at the end it is read from, after the blanks that leave the box room,
        // and clear of the far end's margin.
        const Ink ink = CaptionInk(
            image.copy(box->width() + 4, 0, kWidth - 2 * box->width() - 8, image.height()));
        const int start = box->width() + 4;
        const int first = mirrored ? kWidth - 1 - (start + ink.right) : start + ink.left;
        const int last = mirrored ? kWidth - 1 - (start + ink.left) : start + ink.right;
        QVERIFY2(first > 8 + 6 && first < 8 + 40, qPrintable(QString::number(first)));
        QVERIFY2(last < kWidth - 48, qPrintable(QString::number(last)));

        // The box at the same end, 3 pixels in.
        const QRect placed = box->geometry();
        const int boxStart = mirrored ? kWidth - placed.x() - placed.width() : placed.x();
        QCOMPARE(boxStart, 3);
        QCOMPARE(placed.y(), (strip->height() - placed.height()) / 2);

        QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(column(kWidth / 2), 10));
        QVERIFY(box->isChecked());
    }
};

QTEST_MAIN(GradientPanelTest)
#include "test_gradientpanel.moc"
