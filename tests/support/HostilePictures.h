// Pictures a damaged or hostile skin may bring: empty, huge, cut short or scrambled PNG files,
// written for real so the readers meet them as they would on disk.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

namespace qv::test {

enum class Picture
{
    Empty,     // a well-formed PNG header that says 0 x 0
    Wide,      // 16000 x 2
    JustOver,  // 4097 x 1: one pixel beyond the largest side taken
    Large,     // 4000 x 4000: big, but within bounds
    Truncated, // a real picture cut off in the middle of its data
    Corrupted, // a real picture with bytes of its data overwritten
};

inline quint32 PngCrc(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char b : bytes) {
        crc ^= quint8(b);
        for (int k = 0; k < 8; ++k) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

inline QByteArray PngChunk(const QByteArray& type, const QByteArray& data)
{
    QByteArray chunk(4, '\0');
    qToBigEndian<quint32>(quint32(data.size()), chunk.data());
    const QByteArray body = type + data;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(PngCrc(body), crc.data());
    return chunk + body + crc;
}

inline QByteArray PngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Noise does not compress, so the picture's data is long enough to cut and scramble.
inline QImage NoisePicture()
{
    QImage image(300, 200, QImage::Format_ARGB32);
    QRandomGenerator random(25);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, random.generate() | 0x80000000u);
        }
    }
    return image;
}

inline QByteArray PictureBytes(Picture kind)
{
    switch (kind) {
    case Picture::Empty: {
        QByteArray header(13, '\0'); // width 0, height 0, then depth 8, colour type 6 (RGBA)
        header[8] = 8;
        header[9] = 6;
        return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IEND", {});
    }
    case Picture::Wide:
    case Picture::JustOver:
    case Picture::Large: {
        const QSize size = kind == Picture::Wide       ? QSize(16000, 2)
                           : kind == Picture::JustOver ? QSize(4097, 1)
                                                       : QSize(4000, 4000);
        QImage image(size, QImage::Format_ARGB32);
        image.fill(QColor(40, 80, 120, 200));
        return PngBytes(image);
    }
    case Picture::Truncated: {
        const QByteArray whole = PngBytes(NoisePicture());
        return whole.left(whole.size() * 3 / 5);
    }
    case Picture::Corrupted: {
        QByteArray bytes = PngBytes(NoisePicture());
        for (qsizetype i = bytes.size() / 3; i < bytes.size() / 3 + 64; ++i) {
            bytes[i] = char(0xA5);
        }
        return bytes;
    }
    }
    return {};
}

} // namespace qv::test
