<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ежечасно</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>По неделям</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Интервал</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: укажите вид будильника (см. --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>для --days нужны дни, например mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>для --sound нужен звуковой файл</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>для --set нужно КЛЮЧ=ЗНАЧЕНИЕ</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Неизвестный параметр %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days применяется только к ежедневным будильникам</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>для add once нужны дата и время, например 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>для add in нужна задержка, например 25m или 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>«%1» — не задержка вида 25m, 1h30m или 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>для add %1 нужно время суток, например 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>«%1» — не дни вида mon-fri или sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>для add hourly нужна минута от начала часа, например 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>для add every нужен интервал, например 45m или 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>«%1» — не интервал в целых минутах вида 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Неизвестный вид будильника «%1» (см. --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel не запущен.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel не запущен (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Запустите его из меню приложений или командой: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list принимает только --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>для %1 нужен один ID будильника (как в выводе list)</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze принимает не более одного аргумента — число минут</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>«%1» — не число минут</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>неизвестная команда «%1» (см. --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 не принимает аргументов</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>нет сеансовой шины</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Будильник %1 добавлен
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Будильник %1 добавлен, сработает %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>время не установлено</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Время установлено
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ВКЛ</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>ТИП</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>СРАБОТАЕТ</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>НАПОМИНАНИЕ</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>СООБЩЕНИЕ</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>да</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>нет</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Компьютер проснётся %1 для будильника %2 (сработает %3)</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 конфликтует с %2: оба задают %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>«%1» — слишком большая задержка: будильник можно поставить не более чем на %2 дн. (100 лет) вперёд</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>«%1» — слишком длинный интервал: он не может превышать %2 мин.</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>сообщение «%1»</translation>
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
        <translation>Использование: quorvel-ctl КОМАНДА [АРГУМЕНТЫ]

Управляет запущенным будильником Quorvel.

Команды:
  list [--json]                   показать будильники и время, когда компьютер проснётся для
                                  ближайшего (--json: для скриптов)
  add once ДАТА-ВРЕМЯ [СООБЩЕНИЕ] разовый будильник, напр. add once 2026-12-24T07:30 &quot;Подарки&quot;
  add in ЗАДЕРЖКА [СООБЩЕНИЕ]     разовый будильник через заданное время: 25m, 1h30m, 90s, 2d
  add daily ВРЕМЯ [--days ДНИ] [СООБЩЕНИЕ]
                                  напр. add daily 07:00 --days mon-fri &quot;Подъём&quot;
                                  ДНИ: mon-fri, sat,sun, mon,wed,fri, all (по умолчанию all)
  add weekly|monthly|annualy ВРЕМЯ [СООБЩЕНИЕ]
                                  с --set Week=1..7 (1 = воскресенье), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly МИНУТА [СООБЩЕНИЕ]   каждый час в эту минуту
  add every ИНТЕРВАЛ [СООБЩЕНИЕ]  каждые 45m, 2h, ... начиная с текущего момента
    параметры для add:
      --sound ФАЙЛ                воспроизвести этот звуковой файл
      --no-message                не показывать окно сообщения
      --disabled                  сохранить будильник выключенным
      --auto-delete               удалить разовый будильник после срабатывания
      --set КЛЮЧ=ЗНАЧЕНИЕ         любой ключ файла будильников, напр. --set SoundTimes=3
  enable ID | disable ID          включить или выключить будильник
  delete ID                       удалить будильник
  skip ID [ЧИСЛО]                 пропустить следующее срабатывание повторяющегося будильника (или ЧИСЛО раз)
  unskip ID                       отменить пропуск: сработает первый пропущенный срок, который ещё впереди
  history [--json] [--since ДАТА] сработавшие будильники и чем закончилось каждое срабатывание
                                  (ДАТА: 2026-03-01 или 2026-03-01T08:00)
  snooze [МИНУТЫ]                 напомнить о звонящем будильнике ещё раз
                                  (по умолчанию через 5 минут)
  dismiss                         закрыть окно звонящего будильника (как кнопка OK в нём)
  stop                            остановить звук будильника
  show                            показать главное окно
  calendar                        показать календарь
  sync                            сейчас установить время по серверу времени
  --help                          эта справка

Время указывается как местное в формате ISO 8601, если в нём нет смещения. При ошибке
код выхода 1; код 2 означает, что Quorvel не запущен.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>для skip нужен один ID будильника (как в выводе list) и не более одного числа</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>«%1» — не число от 1 до %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>«%1» — не дата вида 2026-03-01 или 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history принимает только --json и --since ДАТА</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Будильник %1 пропущен, сработает %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Будильник %1 больше не пропускается, сработает %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>СРОК</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ИТОГ</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>использование: quorvel-sntp УЗЕЛ[:ПОРТ]
  УЗЕЛ — имя или адрес; адрес IPv6 с портом записывается как [АДРЕС]:ПОРТ
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Произошла неизвестная ошибка.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>папка настроек %1 не существует; запись автозапуска не создана</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Не удалось создать папку %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не удалось записать в %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не удалось записать в %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Не удалось восстановить %1 из %2: файл был бы больше %3</translation>
    </message>
</context>
<context>
    <name>qv::BoundedFile</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 МиБ</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байт</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>файл больше %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Не удалось записать в %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>файл не удаётся прочитать</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>Файл %1 не прочитан: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Не удалось записать в %1: файл стал бы больше %2</translation>
    </message>
</context>
<context>
    <name>qv::RingEnd</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Remind in %1</source>
        <translation>Напоминание через %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Закрыто</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Закрыто программой Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Отвечено скриптом</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Без окна сообщения</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel не был запущен</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Компьютер спал</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, с опозданием</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Сбой SetMasterMuteValue, ошибка мультимедийной системы № %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Не удалось воспроизвести звуковой файл «%1»: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Звук недоступен: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Не удалось воспроизвести звук: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>не найдено устройство вывода звука (запущен ли звуковой сервер?)</translation>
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
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Повтор</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Бой часов</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Не забыть про </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>Время, заданное для этого будильника, уже прошло. Проверьте настройки.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Конец периода активности раньше его начала. Проверьте настройки.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Выберите день недели</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Неверное время</translation>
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
        <translation>Создать</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Удалить будильник «%1»?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Сообщение будильника</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Пропустить следующий раз</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Отменить пропуск</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>«%1» срабатывает только один раз: пропускать нечего.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>У «%1» нет следующего срабатывания, которое можно пропустить.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Будильника %1 нет</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Ни один будильник не показан</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Число минут должно быть от 1 до %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>В окне будильника несколько будильников или пробный запуск; нет одного будильника, о котором можно напомнить</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Главное окно недоступно</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Календарь недоступен в этой версии Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Синхронизация времени недоступна в этой версии Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>Время не установлено: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>Время уже синхронизируется; повторите попытку чуть позже</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>Будильник %1 удалён после срабатывания; напоминать не о чем</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Будильник %1 срабатывает только один раз; пропускать нечего</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>У будильника %1 нет следующего срабатывания для пропуска</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>У будильника %1 нет пропущенных срабатываний</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Число должно быть от 1 до %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>«%1» — не дата и не дата со временем в формате ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>История недоступна</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Не удаётся прочитать историю: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Напоминание будильника %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Показан: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Звук запущен: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Срок</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Итог</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>недопустимое имя узла</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>адрес не найден</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>сокет не открыт</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>датаграмма отправлена не полностью</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>нет ответа от %1 в течение %2 с</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>неизвестное имя сервера %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>не удаётся отправить на %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>установить время невозможно</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>не установлено: включено сетевое время</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>система не установила время</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>часы сервера не синхронизированы (индикатор коррекции 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>в ответе нет времени отправки</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>сервер сообщает stratum %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>нет закрывающей скобки в «%1»</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>лишний текст после «]» в «%1»</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>сервер не указан</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>«%1» — не имя узла</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>«%1» — не номер порта</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Напоминание: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Часы на рабочем столе &gt; Текущая обложка: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Не используется: отображается одноимённая обложка из %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Нет домашней папки, в которой можно хранить обложки.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>отказано: включено автоматическое время по сети</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>нет прав на установку времени</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>система не ответила вовремя</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>установка времени запрещена</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Последняя успешная установка времени: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Никогда</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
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
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Запрос к серверу %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Время успешно установлено</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Не удалось получить время</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Чтобы открыть это окно, снова запустите Quorvel из меню приложений.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>нужны права — см. README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>нет часов, способных разбудить ПК</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>нет помощника пробуждения</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>помощник пробуждения не работает</translation>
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
        <translation>Действия</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Громкость: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Через</translation>
    </message>
    <message>
        <source>At</source>
        <translation>В</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Открыть программу/файл</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Громкость: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Нарастание: %1 с</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Включить этот будильник</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Однократно</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ежечасно</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ежедневно</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>По неделям</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Ежегодно</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>С интервалом</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Цикл:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>мин каждого часа</translation>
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
        <translation>Автоудаление</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Выберите дни, в которые должен срабатывать будильник: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Вс</translation>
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
        <translation>Число</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>каждого месяца</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Будильник активен только
в этот промежуток времени</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>С:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>До:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Показать сообщение</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Воспроизвести звук</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Путь:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Выберите звуковой файл</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Параметры звука</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>До закрытия сообщения</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Бой часов (по числу часов)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Пауза между звуками:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Своя громкость</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Нарастание: 0 с</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Действия</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Программа или файл</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Имя файла (*.exe, *.mp3, *.m3u, *.avi и др.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Вид окна:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Развёрнутое</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Свёрнутое</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Выключить компьютер</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Перезагрузить компьютер</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Спящий режим</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Гибернация</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Войти как другой пользователь</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Выключить монитор</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Немедленно закрыть все программы</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Обложки</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Неделя с воскресенья</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Неделя с понедельника</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Не используется: отображается одноимённая обложка из %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Файл: %1 не найден</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Файл: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> больше %1 × %1 пикселей</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> не является изображением</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Пропущенный будильник!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Будильник %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Создать резервную копию</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Восстановить из копии</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Недопустимый файл резервной копии.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Будильник</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Обложки</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Скрыть</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Установить по серверу времени…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Изменить в параметрах системы…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Для всех пользователей</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Главное окно…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Новый будильник</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Атомные часы</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Часы на рабочем столе</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Настройка времени</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Главное окно</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Время/время работы</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Время работы на 5 с</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Случайная обложка</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Дата / время</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Дата/время</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Часовой пояс</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Мигающее двоеточие</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>При щелчке по часам</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Время/время работы</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Показать/скрыть пояс</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Быстрое меню</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Запускать при входе</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Будить ПК для будильников</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Мелкая</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Крупная</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Ведущий ноль</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Номер недели</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Показывать время работы</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Показывать часовой пояс</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Метка:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Введите метку (например: ЛОНДОН, МОСКВА, НЬЮ-ЙОРК или ПАРИЖ)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Выберите часовой пояс:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Компьютер:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Разница:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Запросить</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Установить</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Система синхронизирует эти часы автоматически.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Настройки</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Интервал синхронизации:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Включить будильники</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Выбор обложки</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Прозрачный фон</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Градиент</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Фон 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Фон 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Переход:</translation>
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
        <translation>Вогнутая</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Выпуклая</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Стиль Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Ещё обложки</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Будильник в области уведомлений.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>ЛОНДОН, МОСКВА, НЬЮ-ЙОРК или ПАРИЖ</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Все будильники</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Не удаётся прочитать историю: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n повреждённая строка файла истории не учтена.</numerusform>
            <numerusform>%n повреждённые строки файла истории не учтены.</numerusform>
            <numerusform>%n повреждённых строк файла истории не учтено.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Звонит будильник</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Сообщение будильника</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Изменить будильник</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Не забыть про</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Удалить будильник «%1»?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Отложить</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Сначала закройте окно редактирования будильника.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Часы Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Показать Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Новый будильник…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календарь</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Установить время…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Быстрое меню</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Показывать дату</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Показывать день недели</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Показывать секунды</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12-часовой формат</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Время / время работы</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Время работы на 5 секунд</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Показать/скрыть часовой пояс</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Случайная обложка</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Прозрачный фон</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Скрыть часы на рабочем столе</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>Ключ %1 управляется самим Quorvel и не может быть задан</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Неизвестный ключ «%1»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>Ключ %1 указан дважды</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>Значение %1 должно быть текстом</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>Значение %1 должно быть целым числом</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>Значение %1 должно быть от %2 до %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>Значение %1 должно быть true или false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime «%1» — не длительность ISO 8601 вида PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime «%1» — не дата и время ISO 8601 вида 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 «%2» — не время суток ISO 8601 вида 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 не применяется к будильникам типа %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Неизвестное значение Type «%1»; допустимые: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Неизвестное значение ShutDown «%1»; допустимые: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop и SoundChimes нельзя задать одновременно</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn и ShutdownEn нельзя задать одновременно</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Значение Weeks должно состоять из семи символов 0 или 1, начиная с воскресенья, например 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>В месяце %2 нет дня %1</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 содержит управляющий символ (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>Значение %1 слишком длинное (сохраняется не более %2 символов)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 «%2» вне допустимого диапазона: время суток — от 00:00 до 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime «%1» по местному времени выходит за пределы годов с %2 по %3</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime «%1» — слишком большая задержка: она не может превышать %2 дн. (100 лет)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 содержит разделитель строк (U+%2)</translation>
    </message>
</context>
</TS>
