<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Cyklicznie</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: podaj rodzaj alarmu (zob. --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days wymaga dni, np. mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound wymaga pliku dźwiękowego</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set wymaga KLUCZ=WARTOŚĆ</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Nieznana opcja %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days dotyczy tylko alarmów codziennych</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once wymaga daty i godziny, np. 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in wymaga czasu opóźnienia, np. 25m lub 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>„%1” nie jest czasem opóźnienia, takim jak 25m, 1h30m lub 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 wymaga godziny, np. 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>„%1” to nie są dni, takie jak mon-fri lub sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly wymaga minuty po pełnej godzinie, np. 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every wymaga interwału, np. 45m lub 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>„%1” nie jest interwałem w pełnych minutach, takim jak 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Nieznany rodzaj alarmu „%1” (zob. --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel nie jest uruchomiony.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel nie jest uruchomiony (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Uruchom go z menu aplikacji lub poleceniem: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list przyjmuje tylko --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 wymaga jednego ID alarmu, takiego jak w wyniku list</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze przyjmuje co najwyżej liczbę minut</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>„%1” nie jest liczbą minut</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>nieznane polecenie „%1” (zob. --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nie przyjmuje argumentów</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>brak magistrali sesji</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Dodano alarm %1
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Dodano alarm %1, termin: %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>zegar nie został ustawiony</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Zegar został ustawiony
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>WŁ.</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>TERMIN</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PRZYPOMNIENIE</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>KOMUNIKAT</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>tak</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Komputer zostanie wybudzony %1 dla alarmu %2 (termin: %3)</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 koliduje z %2: oba ustawiają %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>„%1” to za długie opóźnienie: alarm można ustawić najwyżej %2 dni (100 lat) naprzód</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>„%1” to za długi interwał: może wynosić najwyżej %2 minut</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>komunikat „%1”</translation>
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
        <translation>Użycie: quorvel-ctl POLECENIE [ARGUMENTY]

Steruje uruchomionym budzikiem Quorvel.

Polecenia:
  list [--json]                   pokazuje alarmy i to, kiedy komputer wybudzi się na następny
                                  (--json: dla skryptów)
  add once DATA-CZAS [KOMUNIKAT]  alarm jednorazowy, np. add once 2026-12-24T07:30 &quot;Prezenty&quot;
  add in OPÓŹNIENIE [KOMUNIKAT]   alarm jednorazowy po upływie czasu: 25m, 1h30m, 90s, 2d
  add daily CZAS [--days DNI] [KOMUNIKAT]
                                  np. add daily 07:00 --days mon-fri &quot;Wstawaj&quot;
                                  DNI: mon-fri, sat,sun, mon,wed,fri, all (domyślnie all)
  add weekly|monthly|annualy CZAS [KOMUNIKAT]
                                  z --set Week=1..7 (1 = niedziela), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTA [KOMUNIKAT]   co godzinę w tej minucie
  add every INTERWAŁ [KOMUNIKAT]  co 45m, 2h, ... od teraz
    opcje polecenia add:
      --sound PLIK                odtwarza ten plik dźwiękowy
      --no-message                nie pokazuje okna komunikatu
      --disabled                  zapisuje alarm jako wyłączony
      --auto-delete               usuwa alarm jednorazowy, gdy już zadzwoni
      --set KLUCZ=WARTOŚĆ         dowolny klucz pliku alarmów, np. --set SoundTimes=3
  enable ID | disable ID          włącza lub wyłącza alarm
  delete ID                       usuwa alarm
  skip ID [LICZBA]                pomija następny raz alarmu cyklicznego (lub LICZBA razy)
  unskip ID                       cofa pominięcie: zadzwoni pierwszy pominięty termin, który jeszcze nie minął
  history [--json] [--since DATA] alarmy, których termin nadszedł, i jak każdy się zakończył
                                  (DATA: 2026-03-01 lub 2026-03-01T08:00)
  snooze [MINUTY]                 ponownie przypomina o dzwoniącym alarmie
                                  (domyślnie za 5 minut)
  dismiss                         zamyka okno dzwoniącego alarmu, tak jak jego przycisk OK
  stop                            zatrzymuje dźwięk alarmu
  show                            pokazuje okno główne
  calendar                        pokazuje kalendarz
  sync                            ustawia teraz zegar według serwera czasu
  --help                          ten tekst

Czas podaje się jako lokalny w formacie ISO 8601, chyba że zawiera przesunięcie względem UTC.
Przy błędzie kod wyjścia to 1; kod 2 oznacza, że Quorvel nie jest uruchomiony.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip wymaga jednego ID alarmu, takiego jak w wyniku list, i co najwyżej liczby</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>„%1” nie jest liczbą od 1 do %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>„%1” nie jest datą, taką jak 2026-03-01 lub 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history przyjmuje tylko --json i --since DATA</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Pominięto alarm %1, następny termin: %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Alarm %1 nie jest już pomijany, termin: %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>TERMIN</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>WYNIK</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>użycie: quorvel-sntp HOST[:PORT]
  HOST to nazwa lub adres; adres IPv6 z portem zapisuje się jako [ADRES]:PORT
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Wystąpił nieznany błąd.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>folder konfiguracji %1 nie istnieje; wpis autostartu nie zostanie zapisany</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Nie można utworzyć folderu %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Nie można przywrócić %1 z %2: plik byłby większy niż %3</translation>
    </message>
</context>
<context>
    <name>qv::BoundedFile</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>plik jest większy niż %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nie można zapisać do %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>nie można odczytać pliku</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>Plik %1 nie zostanie odczytany: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Nie można zapisać do %1: plik byłby większy niż %2</translation>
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
        <translation>Przypomnienie za %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zamknięto</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Zamknięto przez Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Obsłużono przez skrypt</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Bez okna komunikatu</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pominięto</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel nie był uruchomiony</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Komputer uśpiony</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, z opóźnieniem</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Błąd SetMasterMuteValue, błąd systemu multimediów nr %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Nie można odtworzyć pliku dźwiękowego „%1”: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Dźwięk jest niedostępny: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Nie udało się odtworzyć dźwięku: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>nie znaleziono wyjścia dźwięku (czy serwer dźwięku działa?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Bicie zegara</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Nie zapomnij o </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>Czas ustawiony dla tego alarmu już minął. Sprawdź ustawienia.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Koniec okresu aktywności jest wcześniej niż jego początek. Sprawdź ustawienia.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Wybierz dzień tygodnia</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Nieprawidłowy czas</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (pominięto %n)</numerusform>
            <numerusform>%1 (pominięto %n)</numerusform>
            <numerusform>%1 (pominięto %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (pominięto %2)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testuj</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Usunąć alarm „%1”?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Komunikat alarmu</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Pomiń następny raz</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Cofnij pominięcie</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>„%1” dzwoni tylko raz: nie ma następnego razu do pominięcia.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>„%1” nie ma następnego razu do pominięcia.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Nie ma alarmu %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Żaden alarm nie jest wyświetlany</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Liczba minut musi wynosić od 1 do %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>Okno alarmu pokazuje więcej niż jeden alarm lub próbne uruchomienie; nie ma jednego alarmu, o którym można przypomnieć</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Okno główne jest niedostępne</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Kalendarz nie jest dostępny w tej wersji programu Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Synchronizacja czasu nie jest dostępna w tej wersji programu Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>Zegar nie został ustawiony: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>Zegar jest już synchronizowany; spróbuj ponownie za chwilę</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>Alarm %1 został usunięty po zadzwonieniu; nie ma alarmu, o którym można przypomnieć</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Alarm %1 dzwoni tylko raz; nie ma następnego razu do pominięcia</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>Alarm %1 nie ma następnego razu do pominięcia</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>Alarm %1 nie ma pominiętych terminów</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Liczba musi wynosić od 1 do %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>„%1” nie jest datą ani datą i godziną w formacie ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>Historia nie jest dostępna</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Nie można odczytać historii: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Przypomnienie alarmu %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Wyświetlono: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Dźwięk uruchomiono: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Wynik</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>nieprawidłowa nazwa hosta</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>nie znaleziono adresu</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>gniazdo nie jest otwarte</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>datagram został wysłany niekompletny</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>brak odpowiedzi od %1 w ciągu %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>nieznana nazwa serwera %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>nie można wysłać do %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>nie da się ustawić zegara</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>nie ustawiono: czas sieciowy jest automatyczny</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>system nie ustawił zegara</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>zegar serwera nie jest zsynchronizowany (wskaźnik LI 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>odpowiedź nie zawiera czasu wysłania</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>serwer zgłasza stratum %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>brak nawiasu zamykającego w „%1”</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>nieoczekiwany tekst po „]” w „%1”</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>nie podano serwera</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>„%1” nie jest nazwą hosta</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>„%1” nie jest numerem portu</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Przypomnienie: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Zegar na pulpicie &gt; Bieżąca skórka: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Nieużywana: wyświetlana jest skórka o tej samej nazwie z %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Brak folderu domowego, w którym można przechowywać skórki.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>odmowa: włączony jest automatyczny czas sieciowy</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>brak uprawnień do ustawienia zegara</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>system nie odpowiedział na czas</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>ustawianie zegara jest niedozwolone</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Ostatnie udane ustawienie czasu: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n godzina</numerusform>
            <numerusform>%n godziny</numerusform>
            <numerusform>%n godzin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Łączenie z %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Czas ustawiony pomyślnie</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Nie udało się pobrać czasu</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Aby otworzyć to okno, uruchom ponownie Quorvel z menu aplikacji.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>wymaga uprawnień — zob. README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>żaden zegar nie wybudzi komputera</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>brak pomocnika wybudzania</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>pomocnik wybudzania nie działa</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Głośność: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>At</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Otwórz program/dokument</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Głośność: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Narastanie: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Włącz ten alarm</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorazowo</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co godzinę</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Cyklicznie</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Czas:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cykl:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>min po pełnej godzinie</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Dnia</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Usuń automatycznie</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Wybierz dni, w które alarm ma się uruchamiać: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>every</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>Dnia</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>każdego miesiąca</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>Dnia</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Alarm ma być aktywny tylko
w tym przedziale czasu</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Wyświetl komunikat</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Odtwórz dźwięk</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Wybierz plik dźwiękowy</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Do zamknięcia komunikatu</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Jak bicie zegara (wg godziny)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Przerwa między nimi:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Własna głośność</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Narastanie: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Akcje</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Program lub dokument</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Nazwa pliku (*.exe, *.mp3, *.m3u, *.avi itp.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parametry:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Okno:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalne</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Na cały ekran</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Zwinięte</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Uruchom ponownie komputer</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Uśpij</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernuj</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Zaloguj jako inny użytkownik</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Wyłącz monitor</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Natychmiast zamknij wszystkie programy</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Przejdź do dziś</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skórki</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Tydzień od niedzieli</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Tydzień od poniedziałku</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Nieużywana: wyświetlana jest skórka o tej samej nazwie z %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Plik: %1 nie został znaleziony</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Plik: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> jest większy niż %1 × %1 pikseli</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> nie jest obrazem</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Przegapiony alarm!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Utwórz kopię zapasową</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Przywróć kopię zapasową</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Nieprawidłowy plik kopii zapasowej.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmy</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skórki</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ukryj</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Czas</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Ustaw według serwera czasu…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Zmień w ustawieniach systemu…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Wsparcie</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Dla wszystkich użytkowników</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Okno główne…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nowy alarm</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Zegar atomowy</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Zegar na pulpicie</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Ustawienia czasu</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Pokaż okno główne</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Pokaż czas/czas pracy</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Czas pracy przez 5 s</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Losowa skórka</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Pokaż kalendarz</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / godzina</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Strefa czasowa</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Migający dwukropek</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Po kliknięciu zegara</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Czas/czas pracy</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Pokaż/ukryj strefę</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Szybkie menu</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchamianie</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Uruchom po zalogowaniu</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Wybudzaj komputer dla alarmów</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Pokazuj sekundy</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Pokazuj datę</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Mała</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Duża</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Pokazuj zero wiodące</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Pokazuj dzień tygodnia</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Nazwa dnia</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Numer tygodnia</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Pokazuj czas pracy systemu</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Pokazuj strefę czasową</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefiks:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Wpisz prefiks (np. LONDYN, MOSKWA, NOWY JORK lub PARYŻ)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Wybierz strefę czasową:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Czas lokalny:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Czas serwera:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Różnica:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Pobierz czas</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>System automatycznie synchronizuje ten zegar.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Ustawienia</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serwer:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Częstotliwość ustawiania:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Włącz alarmy</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Wybór skórki</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Przezroczyste tło</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Tło 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Tło 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Kierunek:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Wklęsła</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Wypukła</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Styl Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Więcej skórek</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Budzik w obszarze powiadomień.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDYN, MOSKWA, NOWY JORK lub PARYŻ</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Wszystkie alarmy</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Nie można odczytać historii: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>Odrzucono %n uszkodzony wiersz pliku historii.</numerusform>
            <numerusform>Odrzucono %n uszkodzone wiersze pliku historii.</numerusform>
            <numerusform>Odrzucono %n uszkodzonych wierszy pliku historii.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Dzwoni alarm</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Komunikat alarmu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Edytuj alarm</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Nie zapomnij o</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Usunąć alarm „%1”?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Odłóż</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Najpierw zamknij okno edycji alarmu.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Zegar Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Pokaż Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Nowy alarm…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendarz</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Ustaw czas…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Szybkie menu</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Pokazuj datę</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Pokazuj dzień tygodnia</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Pokazuj sekundy</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>Format 12-godzinny</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Czas / czas pracy</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Czas pracy przez 5 sekund</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Pokaż/ukryj strefę czasową</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Losowa skórka</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Przezroczyste tło</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Ukryj zegar na pulpicie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>Klucz %1 jest zarządzany przez Quorvel i nie można go ustawić</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Nieznany klucz „%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>Klucz %1 podano dwukrotnie</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>Wartość %1 musi być tekstem</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>Wartość %1 musi być liczbą całkowitą</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 musi mieć wartość od %2 do %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 musi mieć wartość true lub false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime „%1” nie jest czasem trwania w formacie ISO 8601, takim jak PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime „%1” nie jest datą i godziną w formacie ISO 8601, taką jak 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 „%2” nie jest godziną w formacie ISO 8601, taką jak 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 nie dotyczy alarmów typu %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Nieznana wartość Type „%1”; dozwolone: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Nieznana wartość ShutDown „%1”; dozwolone: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>Nie można ustawić jednocześnie SoundLoop i SoundChimes</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>Nie można ustawić jednocześnie OpenfileEn i ShutdownEn</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Wartość Weeks musi mieć siedem znaków 0 lub 1, zaczynając od niedzieli, np. 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>Dzień %1 nie występuje w miesiącu %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 zawiera znak sterujący (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>Wartość %1 jest za długa (zachowanych zostanie najwyżej %2 znaków)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 „%2” jest poza zakresem: godzina musi się mieścić w przedziale od 00:00 do 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime „%1” wypada w czasie lokalnym poza latami od %2 do %3</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime „%1” to za długie opóźnienie: może wynosić najwyżej %2 dni (100 lat)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 zawiera separator wierszy (U+%2)</translation>
    </message>
</context>
</TS>
