<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Одноразово</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Щороку</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>З інтервалом</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: вкажіть вид будильника (див. --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>для --days потрібні дні, наприклад mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>для --sound потрібен звуковий файл</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>для --set потрібно КЛЮЧ=ЗНАЧЕННЯ</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Невідомий параметр %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days застосовується лише до щоденних будильників</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>для add once потрібні дата й час, наприклад 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>для add in потрібна затримка, наприклад 25m або 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>«%1» — не затримка на зразок 25m, 1h30m або 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>для add %1 потрібен час доби, наприклад 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>«%1» — не дні на зразок mon-fri або sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>для add hourly потрібна хвилина від початку години, наприклад 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>для add every потрібен інтервал, наприклад 45m або 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>«%1» — не інтервал у цілих хвилинах на зразок 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Невідомий вид будильника «%1» (див. --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel не запущено.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel не запущено (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Запустіть його з меню програм або командою: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list приймає лише --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>для %1 потрібен один ID будильника (як у виводі list)</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze приймає щонайбільше один аргумент — кількість хвилин</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>«%1» — не кількість хвилин</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>невідома команда «%1» (див. --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 не приймає аргументів</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>немає сеансової шини</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Будильник %1 додано
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Будильник %1 додано, спрацює %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>час не встановлено</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Час встановлено
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>УВІМК</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>СПРАЦЮЄ</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>НАГАДУВАННЯ</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>ПОВІДОМЛЕННЯ</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>так</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>ні</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Комп’ютер прокинеться %1 для будильника %2 (спрацює %3)</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 конфліктує з %2: обидва задають %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>«%1» — завелика затримка: будильник можна поставити щонайбільше на %2 дн. (100 років) наперед</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>«%1» — задовгий інтервал: він не може перевищувати %2 хв.</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>повідомлення «%1»</translation>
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
        <translation>Використання: quorvel-ctl КОМАНДА [АРГУМЕНТИ]

Керує запущеним будильником Quorvel.

Команди:
  list [--json]                   показати будильники і час, коли комп’ютер прокинеться для
                                  найближчого (--json: для скриптів)
  add once ДАТА-ЧАС [ПОВІДОМЛЕННЯ]
                                  одноразовий будильник, напр. add once 2026-12-24T07:30 &quot;Подарунки&quot;
  add in ЗАТРИМКА [ПОВІДОМЛЕННЯ]  одноразовий будильник через заданий час: 25m, 1h30m, 90s, 2d
  add daily ЧАС [--days ДНІ] [ПОВІДОМЛЕННЯ]
                                  напр. add daily 07:00 --days mon-fri &quot;Підйом&quot;
                                  ДНІ: mon-fri, sat,sun, mon,wed,fri, all (типово all)
  add weekly|monthly|annualy ЧАС [ПОВІДОМЛЕННЯ]
                                  з --set Week=1..7 (1 = неділя), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly ХВИЛИНА [ПОВІДОМЛЕННЯ]
                                  щогодини в цю хвилину
  add every ІНТЕРВАЛ [ПОВІДОМЛЕННЯ]
                                  кожні 45m, 2h, ... починаючи з цього моменту
    параметри для add:
      --sound ФАЙЛ                відтворити цей звуковий файл
      --no-message                не показувати вікно повідомлення
      --disabled                  зберегти будильник вимкненим
      --auto-delete               видалити одноразовий будильник після спрацювання
      --set КЛЮЧ=ЗНАЧЕННЯ         будь-який ключ файлу будильників, напр. --set SoundTimes=3
  enable ID | disable ID          увімкнути або вимкнути будильник
  delete ID                       видалити будильник
  skip ID [ЧИСЛО]                 пропустити наступне спрацювання повторюваного будильника (або ЧИСЛО разів)
  unskip ID                       скасувати пропуск: спрацює перший пропущений термін, що ще попереду
  history [--json] [--since ДАТА] будильники, що спрацювали, і чим закінчилося кожне спрацювання
                                  (ДАТА: 2026-03-01 або 2026-03-01T08:00)
  snooze [ХВИЛИНИ]                ще раз нагадати про будильник, що дзвонить
                                  (типово за 5 хвилин)
  dismiss                         закрити вікно будильника, що дзвонить (як кнопка «Гаразд»)
  stop                            зупинити звук будильника
  show                            показати головне вікно
  calendar                        показати календар
  sync                            зараз встановити час за сервером часу
  --help                          ця довідка

Час задається як місцевий у форматі ISO 8601, якщо в ньому немає зсуву. У разі помилки
код виходу 1; код 2 означає, що Quorvel не запущено.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>для skip потрібен один ID будильника (як у виводі list) і щонайбільше одне число</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>«%1» — не число від 1 до %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>«%1» — не дата на зразок 2026-03-01 або 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history приймає лише --json і --since ДАТА</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Будильник %1 пропущено, спрацює %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Будильник %1 більше не пропускається, спрацює %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>ТЕРМІН</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ПІДСУМОК</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>використання: quorvel-sntp ВУЗОЛ[:ПОРТ]
  ВУЗОЛ — це назва або адреса; адресу IPv6 з портом записують як [АДРЕСА]:ПОРТ
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Сталася невідома помилка.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Не вдалося видалити %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>теки налаштувань %1 не існує; запис автозапуску не створено</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не вдалося записати до %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не вдалося записати до %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Не вдалося відновити %1 з %2: файл був би більшим за %3</translation>
    </message>
</context>
<context>
    <name>qv::BoundedFile</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МіБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байтів</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>це тека</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>це не звичайний файл</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>файл більший за %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не вдалося записати до %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не вдається прочитати</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>Файл %1 не прочитано: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Не вдалося записати до %1: файл став би більшим за %2</translation>
    </message>
</context>
<context>
    <name>qv::RingEnd</name>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Remind in %1</source>
        <translation>Нагадування через %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрито</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Закрито програмою Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Відповів скрипт</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Без вікна повідомлення</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel не було запущено</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Комп&apos;ютер спав</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, із запізненням</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Збій SetMasterMuteValue, помилка мультимедійної системи № %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Не вдалося відтворити звуковий файл «%1»: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Звук недоступний: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Не вдалося відтворити звук: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>не знайдено пристрою виведення звуку (чи запущено звуковий сервер?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Дата / час</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Повторення</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Бій годинника</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Не забути про </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>Час, заданий для цього будильника, уже минув. Перевірте налаштування.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Кінець періоду активності раніший за його початок. Перевірте налаштування.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Виберіть день тижня</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Неправильний час</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (пропущено: %n)</numerusform>
            <numerusform>%1 (пропущено: %n)</numerusform>
            <numerusform>%1 (пропущено: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (пропуск: %2)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Перевірити</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Видалити будильник «%1»?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Повідомлення будильника</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Пропустити наступний раз</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Скасувати пропуск</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>«%1» спрацьовує лише один раз: пропускати нічого.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>У «%1» немає наступного спрацювання, яке можна пропустити.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Будильника %1 немає</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Жоден будильник не показано</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Кількість хвилин має бути від 1 до %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>У вікні будильника кілька будильників або пробний запуск; немає одного будильника, про який можна нагадати</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Головне вікно недоступне</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Календар недоступний у цій версії Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Синхронізація часу недоступна в цій версії Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>Час не встановлено: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>Час уже синхронізується; спробуйте ще раз за мить</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>Будильник %1 видалено після спрацювання; нема про що нагадувати</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Будильник %1 спрацьовує лише один раз; пропускати нічого</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>У будильника %1 немає наступного спрацювання для пропуску</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>У будильника %1 немає пропущених спрацювань</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Кількість має бути від 1 до %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>«%1» — не дата й не дата з часом у форматі ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>Історія недоступна</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Не вдається прочитати історію: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Нагадування будильника %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Звук запущено: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Термін</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Підсумок</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>неприпустима назва вузла</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>адресу не знайдено</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>сокет не відкрито</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>датаграму надіслано не повністю</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>немає відповіді від %1 за %2 с</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>невідома назва сервера %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>не вдається надіслати на %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>встановити час неможливо</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>не встановлено: увімкнено мережевий час</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>система не встановила час</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>годинник сервера не синхронізовано (індикатор корекції 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>у відповіді немає часу надсилання</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>сервер повідомляє stratum %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>немає закривної дужки в «%1»</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>зайвий текст після «]» у «%1»</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>сервер не вказано</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>«%1» — не назва вузла</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>«%1» — не номер порту</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Нагадати: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Годинник на стільниці &gt; Поточна оболонка: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Не використовується: показано однойменну оболонку з %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Немає домашньої теки, у якій можна зберігати оболонки.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>відмовлено: увімкнено автоматичний час із мережі</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>немає прав на встановлення часу</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>система не відповіла вчасно</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>встановлення часу заборонено</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Останнє успішне встановлення часу: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Ніколи</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
            <numerusform>%n годин</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Запит до %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Час успішно встановлено</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Не вдалося отримати час</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Щоб відкрити це вікно, знову запустіть Quorvel із меню програм.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>потрібні права — див. README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>жоден годинник не пробудить ПК</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>немає помічника пробудження</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>помічник пробудження не працює</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Дії</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Гучність: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Через</translation>
    </message>
    <message>
        <source>At</source>
        <translation>О</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Відкрити програму/документ</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Вимкнути комп’ютер</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Гучність: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Наростання: %1 с</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Увімкнути цей будильник</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Одноразово</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Щогодини</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Щодня</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Щотижня</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Щомісяця</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Щороку</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>З інтервалом</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Дата / час</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Час:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Цикл:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>хв</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>хв кожної години</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Автовидалення</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Виберіть дні, коли має спрацьовувати будильник: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Нд</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Пн</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Вт</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ср</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Чт</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Пт</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Сб</translation>
    </message>
    <message>
        <source>every</source>
        <translation>День</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>День</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>кожного місяця</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Будильник активний лише
у цей проміжок часу</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>З:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Показати повідомлення</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Відтворити звук</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Тека:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Виберіть звуковий файл</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Параметри звуку</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Число повторів</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>До закриття повідомлення</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Бій годинника (за годиною)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Пауза між звуками:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Власна гучність</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Наростання: 0 с</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Дії</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Програма або документ</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Ім’я файлу (*.exe, *.mp3, *.m3u, *.avi тощо):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Стан вікна:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Звичайне</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Розгорнуте</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Згорнуте</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Вимкнути комп’ютер</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Перезавантажити комп’ютер</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Сплячий режим</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Глибокий сон</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Увійти як інший користувач</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Вимкнути монітор</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Негайно закрити всі програми</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Оболонки</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозорість</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Тиждень із неділі</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Тиждень із понеділка</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Не використовується: показано однойменну оболонку з %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Файл: %1 не знайдено</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> більший за %1 × %1 пікселів</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> не є зображенням</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Пропущений будильник!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Будильник %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Створити резервну копію</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Відновити з копії</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Неправильний файл резервної копії.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Оболонки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сховати</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Встановити за сервером часу…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Змінити в параметрах системи…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Підтримка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Для всіх користувачів</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Головне вікно…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Новий будильник</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Атомний час</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Годинник на стільниці</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Налаштування часу</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Головне вікно</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Час/час роботи</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Час роботи на 5 с</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Випадкова оболонка</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Дата / час</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/час</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовий пояс</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Миготлива двокрапка</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Клацання на годиннику</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Час/час роботи</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Перемкнути пояс</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Швидке меню</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Запускати під час входу</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Будити ПК для будильників</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показувати секунди</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Показувати дату</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мала</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Велика</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Нуль на початку</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Показувати день тижня</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Назва дня</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Номер тижня</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Показувати час роботи</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Показувати часовий пояс</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Мітка:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Введіть мітку (наприклад: ЛОНДОН, МОСКВА, НЬЮ-ЙОРК або ПАРИЖ)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Виберіть часовий пояс:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Місцевий час:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Час сервера:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Різниця:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Отримати</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Встановити</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Система синхронізує цей годинник автоматично.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Налаштування</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Інтервал синхронізації:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Увімкнути будильники</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Вибір оболонки</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Оновити</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Прозоре тло</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Градієнт</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Тло 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Тло 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Перехід:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Гориз.</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Верт.</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Вгнута</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Опукла</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Стиль Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Більше оболонок</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Будильник в області сповіщень.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>ЛОНДОН, МОСКВА, НЬЮ-ЙОРК або ПАРИЖ</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Історія</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Усі будильники</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Не вдається прочитати історію: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n пошкоджений рядок файлу історії не враховано.</numerusform>
            <numerusform>%n пошкоджені рядки файлу історії не враховано.</numerusform>
            <numerusform>%n пошкоджених рядків файлу історії не враховано.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Дзвонить будильник</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Повідомлення будильника</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Змінити будильник</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Не забути про</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Видалити будильник «%1»?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Відкласти</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Спочатку закрийте вікно редагування будильника.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Годинник Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Показати Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Новий будильник…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Встановити час…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Швидке меню</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Показувати дату</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Показувати день тижня</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показувати секунди</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Час / час роботи</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Час роботи на 5 секунд</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Показати/сховати часовий пояс</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Випадкова оболонка</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Прозоре тло</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Сховати годинник зі стільниці</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>Ключем %1 керує сам Quorvel, його не можна задати</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Невідомий ключ «%1»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>Ключ %1 вказано двічі</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>Значення %1 має бути текстом</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>Значення %1 має бути цілим числом</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>Значення %1 має бути від %2 до %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>Значення %1 має бути true або false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime «%1» — не тривалість ISO 8601 на зразок PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime «%1» — не дата й час ISO 8601 на зразок 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 «%2» — не час доби ISO 8601 на зразок 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 не застосовується до будильників типу %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Невідоме значення Type «%1»; допустимі: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Невідоме значення ShutDown «%1»; допустимі: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop і SoundChimes не можна задати одночасно</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn і ShutdownEn не можна задати одночасно</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Значення Weeks має складатися із семи символів 0 або 1, починаючи з неділі, наприклад 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>У місяці %2 немає дня %1</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 містить керівний символ (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>Значення %1 задовге (зберігається не більше %2 символів)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 «%2» поза допустимим діапазоном: час доби — від 00:00 до 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime «%1» за місцевим часом виходить за межі років з %2 до %3</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime «%1» — завелика затримка: вона не може перевищувати %2 дн. (100 років)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 містить роздільник рядків (U+%2)</translation>
    </message>
</context>
</TS>
