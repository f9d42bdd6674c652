<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>دوريًا</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: حدد نوع المنبه (انظر --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>يتطلب --days تحديد الأيام، مثل mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>يتطلب --sound ملف صوت</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>يتطلب --set مفتاح=قيمة</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>الخيار --days للمنبهات اليومية فقط</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>يتطلب add once تاريخًا ووقتًا، مثل 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>يتطلب add in مهلة، مثل 25m أو 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>«%1» ليست مهلة مثل 25m أو 1h30m أو 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>يتطلب add %1 وقتًا من اليوم، مثل 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>«%1» ليست أيامًا مثل mon-fri أو sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>يتطلب add hourly الدقيقة بعد بداية الساعة، مثل 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>يتطلب add every فاصلًا زمنيًا، مثل 45m أو 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>«%1» ليس فاصلًا من دقائق كاملة مثل 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>نوع منبه غير معروف «%1» (انظر --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel لا يعمل.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel لا يعمل (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>شغّله من قائمة التطبيقات أو بالأمر: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>لا يقبل list سوى --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>يتطلب %1 معرف منبه واحدًا كما يعرضه list</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>لا يقبل snooze سوى عدد الدقائق</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>«%1» ليس عددًا من الدقائق</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>أمر غير معروف «%1» (انظر --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>لا يقبل %1 أي وسائط</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>لا يوجد ناقل جلسة</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>تمت إضافة المنبه %1
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>تمت إضافة المنبه %1، موعده %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>لم يتم ضبط الساعة</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>تم ضبط الساعة
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرف</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>مفعل</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>الموعد التالي</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>التذكير</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>لا</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>سيتم إيقاظ الكمبيوتر في %1 للمنبه %2، موعده %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 يتعارض مع %2: كلاهما يضبط %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>«%1» بعيد جدًا: يمكن ضبط المنبه لمدة أقصاها %2 يومًا (100 سنة) مقدمًا</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>«%1» طويل جدًا: الفاصل الزمني %2 دقيقة على الأكثر</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>الرسالة «%1»</translation>
    </message>
    <message>
        <source>Usage: quorvel-ctl COMMAND [ARGUMENTS]

Drives the running Quorvel alarm clock.

Commands:
  list [--json]                   show the alarms and when the computer wakes for the next
                                  (--json: for scripts)
  add once DATE-TIME [MESSAGE]    a one-off alarm, e.g. add once 2026-12-24T07:30 &quot;Presents&quot;
  add in DELAY [MESSAGE]          a one-off alarm after a delay: 25m, 1h30m, 90s, 2d
  add daily TIME [--days DAYS] [MESSAGE]
                                  e.g. add daily 07:00 --days mon-fri &quot;Get up&quot;
                                  DAYS: mon-fri, sat,sun, mon,wed,fri, all (default all)
  add weekly|monthly|annualy TIME [MESSAGE]
                                  with --set Week=1..7 (1 = Sunday), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTE [MESSAGE]     every hour at that minute
  add every INTERVAL [MESSAGE]    every 45m, 2h, ... from now
    options for add:
      --sound FILE                play this sound file
      --no-message                show no message window
      --disabled                  store the alarm switched off
      --auto-delete               delete a one-off alarm once it has rung
      --set KEY=VALUE             any key of the alarm file, e.g. --set SoundTimes=3
  enable ID | disable ID          switch an alarm on or off
  delete ID                       delete an alarm
  skip ID [COUNT]                 skip a repeating alarm&apos;s next time (or COUNT times)
  unskip ID                       undo the skip: the first skipped time still ahead rings
  history [--json] [--since DATE] the alarms that came due and how each ended
                                  (DATE: 2026-03-01 or 2026-03-01T08:00)
  snooze [MINUTES]                remind again of the ringing alarm (default 5 minutes)
  dismiss                         close the ringing alarm&apos;s window, as its OK button does
  stop                            stop the alarm sound
  show                            show the main window
  calendar                        show the calendar
  sync                            set the clock from a time server now
  --help                          this text

Times are ISO 8601 local times unless they carry an offset. Errors exit with status 1;
status 2 means Quorvel is not running.
</source>
        <translation>الاستخدام: quorvel-ctl أمر [وسائط]

يتحكم في المنبه Quorvel قيد التشغيل.

الأوامر:
  list [--json]                   عرض المنبهات والوقت الذي يستيقظ فيه الكمبيوتر للمنبه التالي
                                  (--json: للسكربتات)
  add once تاريخ-وقت [رسالة]      منبه لمرة واحدة، مثال: add once 2026-12-24T07:30 &quot;هدايا&quot;
  add in مهلة [رسالة]             منبه لمرة واحدة بعد مهلة: 25m، 1h30m، 90s، 2d
  add daily وقت [--days أيام] [رسالة]
                                  مثال: add daily 07:00 --days mon-fri &quot;استيقظ&quot;
                                  الأيام: mon-fri، sat,sun، mon,wed,fri، all (الافتراضي all)
  add weekly|monthly|annualy وقت [رسالة]
                                  مع --set Week=1..7 (1 = الأحد)، --set DayOfMonth=1..31،
                                  --set Day=1..31 --set Month=1..12
  add hourly دقيقة [رسالة]        كل ساعة عند تلك الدقيقة
  add every فاصل [رسالة]          كل 45m، 2h، ... بدءًا من الآن
    خيارات add:
      --sound ملف                 تشغيل ملف الصوت هذا
      --no-message                عدم عرض نافذة الرسالة
      --disabled                  حفظ المنبه معطلًا
      --auto-delete               حذف المنبه ذي المرة الواحدة بعد أن يرن
      --set مفتاح=قيمة            أي مفتاح من ملف المنبه، مثال: --set SoundTimes=3
  enable ID | disable ID          تفعيل منبه أو تعطيله
  delete ID                       حذف منبه
  skip ID [عدد]                   تخطي المرة القادمة لمنبه متكرر (أو عدد مرات)
  unskip ID                       التراجع عن التخطي: يرن أول موعد متخطى لم يأتِ بعد
  history [--json] [--since تاريخ]
                                  المنبهات التي حان موعدها وكيف انتهى كل منها
                                  (تاريخ: 2026-03-01 أو 2026-03-01T08:00)
  snooze [دقائق]                  إعادة التذكير بالمنبه الذي يرن (الافتراضي 5 دقائق)
  dismiss                         إغلاق نافذة المنبه الذي يرن، كما يفعل زر &quot;موافق&quot; فيها
  stop                            إيقاف صوت المنبه
  show                            عرض النافذة الرئيسية
  calendar                        عرض التقويم
  sync                            ضبط الساعة الآن من خادم الوقت
  --help                          هذا النص

الأوقات أوقات محلية بصيغة ISO 8601 ما لم تحمل إزاحة. عند حدوث خطأ تكون حالة الخروج 1؛
وتعني الحالة 2 أن Quorvel لا يعمل.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>يتطلب skip معرف منبه واحدًا كما يعرضه list، وعددًا واحدًا على الأكثر</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>«%1» ليس عددًا من المرات بين 1 و%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>«%1» ليس تاريخًا مثل 2026-03-01 أو 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>لا يقبل history سوى --json و--since تاريخ</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>تم تخطي المنبه %1، موعده التالي %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>أُلغي تخطي المنبه %1، موعده التالي %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>الموعد</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>النتيجة</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>الاستخدام: quorvel-sntp HOST[:PORT]
  HOST اسم أو عنوان؛ ويكتب عنوان IPv6 مع منفذ بالشكل [ADDRESS]:PORT
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>حدث خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>تعذرت إزالة %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>مجلد الإعدادات %1 غير موجود؛ لن تتم كتابة مدخل التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>تعذر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>تعذرت الكتابة إلى %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>تعذرت قراءة %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>تعذرت الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>تعذرت استعادة %1 من %2: سيصبح حجمه أكبر من %3</translation>
    </message>
</context>
<context>
    <name>qv::BoundedFile</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 ميبيبايت</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 بايت</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>إنه مجلد</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>حجمه أكبر من %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>تعذرت الكتابة إلى %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>تتعذر قراءة الملف</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>لم تتم قراءة %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>تعذرت الكتابة إلى %1: سيصبح حجمه أكبر من %2</translation>
    </message>
</context>
<context>
    <name>qv::RingEnd</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Remind in %1</source>
        <translation>تذكير بعد %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>أُغلق</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>أغلقه Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>أجاب عنه سكربت</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>بدون نافذة رسالة</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>تم تخطيه</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>لم يكن Quorvel قيد التشغيل</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>كان الحاسوب في وضع السكون</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1، متأخرًا</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>فشل SetMasterMuteValue، خطأ نظام الوسائط المتعددة #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>تعذر تشغيل ملف الصوت «%1»: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>الصوت غير متاح: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>تعذر تشغيل الصوت: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>لم يتم العثور على مخرج للصوت (هل خادم الصوت يعمل؟)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>المنبه</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>التاريخ / الوقت</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التكرار</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>دقات الساعة</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>لا تنس </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>الوقت الذي ضبطته لهذا المنبه في الماضي. يرجى التحقق من الإعدادات.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>نهاية فترة النشاط تسبق بدايتها. يرجى التحقق من الإعدادات.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>يرجى اختيار يوم من أيام الأسبوع</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>وقت غير صحيح</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (تم تخطي %n)</numerusform>
            <numerusform>%1 (تم تخطي %n)</numerusform>
            <numerusform>%1 (تم تخطي %n)</numerusform>
            <numerusform>%1 (تم تخطي %n)</numerusform>
            <numerusform>%1 (تم تخطي %n)</numerusform>
            <numerusform>%1 (تم تخطي %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (تخطي %2)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>اختبار</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>حذف المنبه «%1»؟</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>رسالة المنبه</translation>
    </message>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>تخطي المرة القادمة</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>التراجع عن التخطي</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>«%1» يرن مرة واحدة فقط: لا توجد مرة تالية لتخطيها.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>لا توجد مرة تالية لـ«%1» يمكن تخطيها.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>لا يوجد منبه %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>لا يوجد منبه معروض</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>يجب أن تكون الدقائق من 1 إلى %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>تعرض نافذة المنبه أكثر من منبه أو تشغيلًا تجريبيًا؛ لا يوجد منبه واحد لإعادة التذكير به</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>النافذة الرئيسية غير متاحة</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>التقويم غير متاح في هذا الإصدار من Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>مزامنة الوقت غير متاحة في هذا الإصدار من Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>لم يتم ضبط الساعة: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>تجري مزامنة الساعة بالفعل؛ حاول مرة أخرى بعد قليل</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>حُذف المنبه %1 بعد أن رنّ؛ لا يوجد منبه للتذكير به</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>المنبه %1 يرن مرة واحدة فقط؛ لا توجد مرة تالية لتخطيها</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>لا توجد مرة تالية للمنبه %1 يمكن تخطيها</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>لا توجد مرة متخطاة للمنبه %1</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>يجب أن يكون العدد من 1 إلى %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>«%1» ليس تاريخًا أو تاريخًا ووقتًا بصيغة ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>السجل غير متاح</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>تعذرت قراءة السجل: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>تذكير للمنبه %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>عُرض: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>بدأ الصوت: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>الموعد</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>المنبه</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>النتيجة</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>ليس اسم مضيف صالحًا</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>لم يتم العثور على عنوان</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>المقبس غير مفتوح</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>تم إرسال حزمة البيانات ناقصة</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>لا رد من %1 خلال %2 ث</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>اسم خادم غير معروف %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>تعذر الإرسال إلى %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>لا توجد وسيلة لضبط الساعة</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>لم يتم الضبط: الوقت التلقائي من الشبكة مفعل</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>لم يضبط النظام الساعة</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>ساعة الخادم غير متزامنة (مؤشر الثانية الكبيسة 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>لا يحمل الرد وقت الإرسال</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>يبلغ الخادم عن الطبقة (stratum) %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>لا يوجد قوس إغلاق في «%1»</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>نص غير متوقع بعد «]» في «%1»</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>لم يتم تحديد خادم</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>«%1» ليس اسم مضيف</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>«%1» ليس رقم منفذ</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>بدون</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>إعادة التذكير: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>ساعة سطح المكتب &gt; المظهر الحالي: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
غير مستخدم: يستخدم بدلًا منه المظهر الذي يحمل الاسم نفسه في %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>لا يوجد مجلد منزلي لحفظ مظاهرك فيه.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>تعذر إنشاء المجلد %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>مرفوض: الوقت التلقائي من الشبكة مفعل</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>لا يوجد تصريح بضبط الساعة</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>لم يستجب النظام في الوقت المناسب</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>ضبط الساعة غير مسموح به</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>آخر ضبط ناجح للوقت المحلي: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>أبدًا</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>ساعة واحدة</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعتان</numerusform>
            <numerusform>%n ساعات</numerusform>
            <numerusform>%n ساعة</numerusform>
            <numerusform>%n ساعة</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>يوم واحد</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يوم</numerusform>
            <numerusform>%n يومان</numerusform>
            <numerusform>%n أيام</numerusform>
            <numerusform>%n يومًا</numerusform>
            <numerusform>%n يوم</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>جارٍ الاتصال بالخادم %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>تم ضبط الوقت المحلي بنجاح</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>تعذر الحصول على الوقت الذري</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>لفتح هذه النافذة، شغّل Quorvel مرة أخرى من قائمة التطبيقات.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>يلزم إذن — راجع README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>لا توجد ساعة يمكنها إيقاظ الكمبيوتر</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>أداة الإيقاظ غير مثبتة</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>توقفت أداة الإيقاظ عن العمل</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>المنبه</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>الإجراءات</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>مستوى الصوت: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>In</source>
        <translation>بعد</translation>
    </message>
    <message>
        <source>At</source>
        <translation>عند الساعة</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>فتح برنامج أو مستند</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>إيقاف تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>مستوى الصوت: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>تصاعد تدريجي: %1 ث</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      تفعيل هذا المنبه</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>مرة واحدة</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>كل ساعة</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>يوميًا</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>أسبوعيًا</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>شهريًا</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>سنويًا</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>دوريًا</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>التاريخ / الوقت</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>الوقت:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>كل:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>دقيقة بعد بداية كل ساعة</translation>
    </message>
    <message>
        <source>on</source>
        <translation>في</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>حذف تلقائي</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>اختر الأيام التي تريد أن يرن فيها المنبه: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>أحد</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>اثنين</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>ثلاثاء</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>أربعاء</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>خميس</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>جمعة</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>سبت</translation>
    </message>
    <message>
        <source>every</source>
        <translation>كل</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>في اليوم</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>من كل شهر</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>في</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>يعمل المنبه فقط
خلال هذه الفترة</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>من:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>إلى:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      عرض الرسالة</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      تشغيل الصوت</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>يرجى اختيار ملف الصوت</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>عدد مرات محدد</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>حتى إغلاق رسالة المنبه</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>كدقات الساعة (بعدد الساعات)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>الفاصل بين الأصوات:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>ث</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>استخدام مستوى صوت مخصص</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>تصاعد تدريجي: 0 ث</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      الإجراءات</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>برنامج أو مستند</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>اسم الملف (*.exe، *.mp3، *.m3u، *.avi، إلخ):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>المعاملات:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>نمط النافذة:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>عادية</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>مكبرة</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>مصغرة</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>إيقاف تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>إعادة تشغيل الكمبيوتر</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>وضع الاستعداد</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>الإسبات</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>تسجيل الدخول كمستخدم آخر</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>إيقاف تشغيل الشاشة</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>إغلاق كل البرامج فورًا</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>الانتقال إلى اليوم</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>الشفافية</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>بداية الأسبوع الأحد</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>بداية الأسبوع الاثنين</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
غير مستخدم: يستخدم بدلًا منه المظهر الذي يحمل الاسم نفسه في %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>الملف: %1 غير موجود</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>الملف: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> أكبر من %1 × %1 بكسل</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> ليس صورة</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>منبه فائت!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>منبه %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>نسخ البيانات احتياطيًا</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>استعادة البيانات</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>ملف النسخة الاحتياطية غير صالح.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>خيارات</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>المنبهات</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>المظاهر</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>إخفاء</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>الضبط عبر خوادم الساعة الذرية...</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>الضبط عبر إعدادات النظام...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>تعليمات</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>لكل المستخدمين</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>النافذة الرئيسية...</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>منبه جديد</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>الساعة الذرية</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>ساعة سطح المكتب</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>إعدادات التاريخ والوقت</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>إظهار النافذة الرئيسية</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>إظهار الوقت/مدة التشغيل</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>إظهار مدة التشغيل 5 ثوانٍ</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>مظهر عشوائي</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>إظهار التقويم</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>التاريخ / الوقت</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>التاريخ/الوقت</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>وميض فاصل الوقت</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>دائمًا في المقدمة</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>عند النقر على الساعة</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>الوقت/مدة التشغيل</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>إظهار/إخفاء المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>القائمة السريعة</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>بدء التشغيل</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> التشغيل عند تسجيل الدخول</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> إيقاظ الكمبيوتر للمنبهات</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>إظهار الثواني</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>إظهار التاريخ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>صغير</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>كبير</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>إظهار الصفر البادئ</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>إظهار يوم الأسبوع</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>اسم اليوم</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>رقم الأسبوع</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>إظهار مدة تشغيل النظام</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>إظهار المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>البادئة:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>يرجى إدخال البادئة التي تظهر قبل الوقت (مثال: لندن أو موسكو أو نيويورك أو باريس)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>يرجى اختيار المنطقة الزمنية:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>الوقت المحلي:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>وقت الخادم:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>الفرق:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>جلب الوقت</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>ضبط</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>يزامن النظام هذه الساعة تلقائيًا.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> الإعدادات</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>الخادم:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>ضبط وقت الكمبيوتر كل:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      تفعيل المنبهات</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>اختيار المظهر</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>استخدام خلفية شفافة</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>تدرج لوني</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>الخلفية 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>الخلفية 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>الاتجاه:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>أفقي</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>عمودي</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>الحواف</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>غائرة</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>بارزة</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>نمط Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>مزيد من المظاهر</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>منبه يعمل من منطقة الإعلامات.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>لندن أو موسكو أو نيويورك أو باريس</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>السجل</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>كل المنبهات</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>تعذرت قراءة السجل: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>تم تجاهل %n سطر تالف من ملف السجل.</numerusform>
            <numerusform>تم تجاهل %n سطر تالف من ملف السجل.</numerusform>
            <numerusform>تم تجاهل %n سطرين تالفين من ملف السجل.</numerusform>
            <numerusform>تم تجاهل %n أسطر تالفة من ملف السجل.</numerusform>
            <numerusform>تم تجاهل %n سطرًا تالفًا من ملف السجل.</numerusform>
            <numerusform>تم تجاهل %n سطر تالف من ملف السجل.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>منبه يرن الآن</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>رسالة المنبه</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>تحرير المنبه</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>لا تنس</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>حذف المنبه «%1»؟</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>غفوة</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>يرجى إغلاق نافذة إعداد المنبه.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>معلومات</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>ساعة Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>إظهار Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>منبه جديد...</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>ضبط الوقت...</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>القائمة السريعة</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>إظهار التاريخ</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>إظهار يوم الأسبوع</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>إظهار الثواني</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>الوقت / مدة التشغيل</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>إظهار مدة التشغيل 5 ثوانٍ</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>إظهار/إخفاء المنطقة الزمنية</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>مظهر عشوائي</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>خلفية شفافة</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>إخفاء ساعة سطح المكتب</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>المفتاح %1 يديره Quorvel بنفسه ولا يمكن تعيينه</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>مفتاح غير معروف «%1»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>تم تحديد %1 مرتين</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>يجب أن تكون قيمة %1 نصًا</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>يجب أن تكون قيمة %1 عددًا صحيحًا</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>يجب أن تكون قيمة %1 من %2 إلى %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>يجب أن تكون قيمة %1 true أو false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>قيمة DateTime «%1» ليست مدة بصيغة ISO 8601 مثل PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>قيمة DateTime «%1» ليست تاريخًا ووقتًا بصيغة ISO 8601 مثل 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>قيمة %1 «%2» ليست وقتًا من اليوم بصيغة ISO 8601 مثل 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>لا ينطبق %1 على منبهات النوع %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>قيمة Type غير معروفة «%1»؛ القيم الممكنة: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>قيمة ShutDown غير معروفة «%1»؛ القيم الممكنة: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>لا يمكن تعيين SoundLoop و SoundChimes معًا</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>لا يمكن تعيين OpenfileEn و ShutdownEn معًا</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>يجب أن تتكون Weeks من سبعة أحرف كل منها 0 أو 1، بدءًا بالأحد، مثل 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>اليوم %1 غير موجود في الشهر %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>يحتوي %1 على حرف تحكم (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 طويل جدًا (عدد الأحرف المحفوظة %2 على الأكثر)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 «%2» خارج النطاق: وقت اليوم من 00:00 إلى 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime «%1» يقع خارج السنوات من %2 إلى %3 بالتوقيت المحلي</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime «%1» بعيد جدًا: المهلة %2 يومًا (100 سنة) على الأكثر</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 يحتوي على فاصل أسطر (U+%2)</translation>
    </message>
</context>
</TS>
