<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Jednorázově</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co hodinu</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>V intervalech</translation>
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
        <translation>1 hodina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: uveďte druh budíku (viz --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days vyžaduje dny, např. mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound vyžaduje zvukový soubor</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set vyžaduje KLÍČ=HODNOTA</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Neznámá volba %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days platí jen pro denní budíky</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once vyžaduje datum a čas, např. 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in vyžaduje zpoždění, např. 25m nebo 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>„%1“ není zpoždění jako 25m, 1h30m nebo 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 vyžaduje čas, např. 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>„%1“ nejsou dny jako mon-fri nebo sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly vyžaduje minutu po celé hodině, např. 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every vyžaduje interval, např. 45m nebo 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>„%1“ není interval v celých minutách jako 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Neznámý druh budíku „%1“ (viz --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel neběží.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel neběží (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Spusťte jej z nabídky aplikací nebo příkazem: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list přijímá jen --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 vyžaduje jedno ID budíku, jak je vypíše list</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze přijímá nejvýše jeden argument – počet minut</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>„%1“ není počet minut</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>neznámý příkaz „%1“ (viz --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nepřijímá žádné argumenty</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>chybí sběrnice sezení</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Budík %1 přidán
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Budík %1 přidán, zazvoní %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>hodiny nebyly seřízeny</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Hodiny byly seřízeny
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ZAP</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYP</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>PŘÍŠTĚ</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PŘIPOMENUTÍ</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>ZPRÁVA</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>ano</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>ne</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Počítač se probudí %1 kvůli budíku %2 (zazvoní %3)</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 je v rozporu s %2: obojí nastavuje %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>„%1“ je příliš dlouhé zpoždění: budík lze nastavit nejvýše %2 dní (100 let) dopředu</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>„%1“ je příliš dlouhý interval: smí mít nejvýše %2 minut</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>zpráva „%1“</translation>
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
        <translation>Použití: quorvel-ctl PŘÍKAZ [ARGUMENTY]

Ovládá spuštěný budík Quorvel.

Příkazy:
  list [--json]                   vypíše budíky a čas, kdy se počítač probudí kvůli
                                  nejbližšímu (--json: pro skripty)
  add once DATUM-ČAS [ZPRÁVA]     jednorázový budík, např. add once 2026-12-24T07:30 &quot;Dárky&quot;
  add in ZPOŽDĚNÍ [ZPRÁVA]        jednorázový budík za zadanou dobu: 25m, 1h30m, 90s, 2d
  add daily ČAS [--days DNY] [ZPRÁVA]
                                  např. add daily 07:00 --days mon-fri &quot;Vstávat&quot;
                                  DNY: mon-fri, sat,sun, mon,wed,fri, all (výchozí all)
  add weekly|monthly|annualy ČAS [ZPRÁVA]
                                  s --set Week=1..7 (1 = neděle), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTA [ZPRÁVA]      každou hodinu v tuto minutu
  add every INTERVAL [ZPRÁVA]     každých 45m, 2h, ... od nynějška
    volby pro add:
      --sound SOUBOR              přehraje tento zvukový soubor
      --no-message                nezobrazí okno se zprávou
      --disabled                  uloží budík vypnutý
      --auto-delete               smaže jednorázový budík, jakmile zazvoní
      --set KLÍČ=HODNOTA          libovolný klíč souboru budíků, např. --set SoundTimes=3
  enable ID | disable ID          zapne nebo vypne budík
  delete ID                       smaže budík
  skip ID [POČET]                 vynechá příští zazvonění opakovaného budíku (nebo POČET zazvonění)
  unskip ID                       zruší vynechání: zazvoní první vynechané zazvonění, které ještě nenastalo
  history [--json] [--since DATUM]
                                  budíky, které měly zazvonit, a jak každý skončil
                                  (DATUM: 2026-03-01 nebo 2026-03-01T08:00)
  snooze [MINUTY]                 znovu připomene zvonící budík (výchozí za 5 minut)
  dismiss                         zavře okno zvonícího budíku, stejně jako jeho tlačítko OK
  stop                            zastaví zvuk budíku
  show                            zobrazí hlavní okno
  calendar                        zobrazí kalendář
  sync                            nyní seřídí hodiny podle časového serveru
  --help                          tento text

Časy se zadávají jako místní podle ISO 8601, pokud neobsahují posun. Při chybě je návratový
kód 1; kód 2 znamená, že Quorvel neběží.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip vyžaduje jedno ID budíku, jak je vypíše list, a nejvýše jeden počet</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>„%1“ není počet od 1 do %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>„%1“ není datum jako 2026-03-01 nebo 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history přijímá jen --json a --since DATUM</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Budík %1 vynechán, zazvoní %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Budík %1 už není vynechán, zazvoní %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>TERMÍN</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>VÝSLEDEK</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>použití: quorvel-sntp HOSTITEL[:PORT]
  HOSTITEL je název nebo adresa; adresa IPv6 s portem se zapisuje jako [ADRESA]:PORT
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Došlo k neznámé chybě.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Nelze odstranit %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>složka s nastavením %1 neexistuje; položka automatického spuštění nebude zapsána</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Nelze vytvořit složku %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nelze zapisovat do %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Nelze číst %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nelze zapisovat do %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Nelze obnovit %1 z %2: soubor by byl větší než %3</translation>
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
        <translation>%1 bajtů</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>jde o složku</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>nejde o běžný soubor</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>soubor je větší než %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Nelze zapisovat do %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>soubor nelze přečíst</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>Soubor %1 nebude načten: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Nelze zapisovat do %1: soubor by byl větší než %2</translation>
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
        <translation>Připomenutí za %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zavřeno</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Zavřeno programem Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Vyřízeno skriptem</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Bez okna zprávy</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Vynecháno</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel neběžel</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Počítač spal</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, se zpožděním</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Selhání SetMasterMuteValue, chyba multimediálního systému č. %1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Nelze přehrát zvukový soubor „%1“: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Zvuk není k dispozici: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Zvuk nelze přehrát: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>nenalezen žádný zvukový výstup (běží zvukový server?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / čas</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Opakování</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Odbíjení hodin</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Nezapomenout na </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>Čas nastavený pro tento budík už uplynul. Zkontrolujte nastavení.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Konec období aktivity je dříve než jeho začátek. Zkontrolujte nastavení.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Vyberte den v týdnu</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Neplatný čas</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (vynecháno: %n)</numerusform>
            <numerusform>%1 (vynecháno: %n)</numerusform>
            <numerusform>%1 (vynecháno: %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (vynecháno: %2)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Vyzkoušet</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Smazat budík „%1“?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Zpráva budíku</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Vynechat příště</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Zrušit vynechání</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>„%1“ zazvoní jen jednou: není žádné příští zazvonění, které by šlo vynechat.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>„%1“ nemá žádné příští zazvonění, které by šlo vynechat.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Budík %1 neexistuje</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Není zobrazen žádný budík</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Počet minut musí být od 1 do %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>Okno budíku zobrazuje více budíků nebo zkušební spuštění; není jediný budík, který by šlo připomenout</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Hlavní okno není k dispozici</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Kalendář není v této verzi aplikace Quorvel k dispozici</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Synchronizace času není v této verzi aplikace Quorvel k dispozici</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>Hodiny nebyly seřízeny: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>Hodiny se již synchronizují; zkuste to za chvíli znovu</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>Budík %1 byl po zazvonění smazán; není na co připomínat</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Budík %1 zazvoní jen jednou; není žádné příští zazvonění k vynechání</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>Budík %1 nemá žádné příští zazvonění k vynechání</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>Budík %1 nemá žádné vynechané zazvonění</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Počet musí být od 1 do %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>„%1“ není datum ani datum a čas podle ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>Historie není k dispozici</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Historii nelze přečíst: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Připomenutí budíku %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Zobrazeno: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Zvuk spuštěn: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Termín</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Výsledek</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>neplatný název hostitele</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>adresa nenalezena</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>soket není otevřen</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>datagram byl odeslán neúplný</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>žádná odpověď od %1 během %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>neznámý název serveru %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>nelze odeslat na %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>hodiny nelze nijak seřídit</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>neseřízeno: je zapnut automatický čas ze sítě</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>systém hodiny neseřídil</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>hodiny serveru nejsou synchronizovány (indikátor LI 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>odpověď neobsahuje čas odeslání</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>server hlásí stratum %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>chybí uzavírací závorka v „%1“</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>neočekávaný text za „]“ v „%1“</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>není zadán server</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>„%1“ není název hostitele</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>„%1“ není číslo portu</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Připomenutí: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Hodiny na ploše &gt; Aktuální vzhled: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Nepoužito: zobrazuje se stejnojmenný vzhled z %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Neexistuje domovská složka, do které by šlo ukládat vzhledy.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>odmítnuto: je zapnut automatický čas ze sítě</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>chybí oprávnění k seřízení hodin</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>systém neodpověděl včas</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>seřízení hodin není povoleno</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Poslední úspěšné seřízení času: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikdy</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hodina</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hodina</numerusform>
            <numerusform>%n hodiny</numerusform>
            <numerusform>%n hodin</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 den</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n den</numerusform>
            <numerusform>%n dny</numerusform>
            <numerusform>%n dní</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Dotaz na server %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Čas byl úspěšně seřízen</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Čas se nepodařilo získat</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Chcete-li otevřít toto okno, spusťte Quorvel znovu z nabídky aplikací.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>vyžaduje oprávnění – viz README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>žádné hodiny neprobudí počítač</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>chybí pomocník probouzení</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>pomocník probouzení nefunguje</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Budík</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akce</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Hlasitost: 100 % </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>At</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Otevřít program/dokument</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Vypnout počítač</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Hlasitost: %1 %</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Zesilování: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Zapnout tento budík</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Jednorázově</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Co hodinu</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Denně</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Týdně</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Měsíčně</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Ročně</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>V intervalech</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / čas</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cyklus:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>min</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>min po celé hodině</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Dne</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Automaticky smazat</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Vyberte dny, kdy má budík zazvonit: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Po</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Út</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>St</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Čt</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pá</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>every</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>Den</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>v každém měsíci</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>Dne</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Budík má být aktivní jen
v tomto časovém úseku</translation>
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
        <translation>      Zobrazit zprávu</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Přehrát zvuk</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Cesta</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Vyberte zvukový soubor</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Nastavení zvuku</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Počet opakování</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Do zavření zprávy</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Odbíjení hodin (dle času)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pauza mezi zvuky:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Vlastní hlasitost</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Zesilování: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Akce</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Program nebo dokument</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Soubor (*.exe, *.mp3, *.m3u, *.avi atd.):</translation>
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
        <translation>Normální</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximalizace</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimalizace</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Vypnout počítač</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Restartovat počítač</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Režim spánku</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernace</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Přihlásit jako jiný uživatel</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Vypnout monitor</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Okamžitě zavřít všechny programy</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Přejít na dnešek</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhledy</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Týden od neděle</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Týden od pondělí</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Nepoužito: zobrazuje se stejnojmenný vzhled z %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Soubor: %1 nenalezen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Soubor: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> je větší než %1 × %1 pixelů</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> není obrázek</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Zmeškaný budík!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Budík %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Vytvořit zálohu</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Obnovit ze zálohy</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Neplatný soubor zálohy.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Budíky</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Vzhledy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skrýt</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Seřídit podle časového serveru…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Změnit v nastavení systému…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Podpora</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Pro všechny uživatele</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Hlavní okno…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nový budík</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Atomové hodiny</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Hodiny na ploše</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Nastavení času</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Zobrazit hlavní okno</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Čas/doba běhu</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Doba běhu na 5 s</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Náhodný vzhled</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Zobrazit kalendář</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / čas</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/čas</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Časové pásmo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Blikající dvojtečka</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Vždy navrchu</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Po kliknutí na hodiny</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Čas/doba běhu</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Zobrazit/skrýt pásmo</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Rychlá nabídka</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Spuštění</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Spouštět po přihlášení</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Probouzet počítač kvůli budíkům</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Zobrazovat sekundy</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Zobrazovat datum</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Malé</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Velké</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Úvodní nula</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12hodinový formát</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Zobrazovat den v týdnu</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Název dne</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Číslo týdne</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Zobrazovat dobu běhu</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Zobrazovat časové pásmo</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Popisek:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Zadejte popisek (např. LONDÝN, MOSKVA, NEW YORK nebo PAŘÍŽ)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Vyberte časové pásmo:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Místní čas:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Čas serveru:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Rozdíl:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Zjistit čas</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Seřídit</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Systém tyto hodiny synchronizuje automaticky.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Nastavení</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Interval seřizování:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Zapnout budíky</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Výběr vzhledu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualizovat</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Průhledné pozadí</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Barevný přechod</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Pozadí 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Pozadí 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Vodorovně</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Svisle</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Zapuštěný</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Vystouplý</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Styl Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Další vzhledy</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Budík pro oznamovací oblast.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDÝN, MOSKVA, NEW YORK nebo PAŘÍŽ</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Všechny budíky</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Historii nelze přečíst: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n poškozený řádek souboru historie nebyl započítán.</numerusform>
            <numerusform>%n poškozené řádky souboru historie nebyly započítány.</numerusform>
            <numerusform>%n poškozených řádků souboru historie nebylo započítáno.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Zvoní budík</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Zpráva budíku</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Upravit budík</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Nezapomenout na</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Smazat budík „%1“?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Odložit</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Nejprve zavřete okno úprav budíku.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Hodiny Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Zobrazit Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Nový budík…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalendář</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Seřídit čas…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Rychlá nabídka</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Zobrazovat datum</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Zobrazovat den v týdnu</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Zobrazovat sekundy</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12hodinový formát</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Čas / doba běhu</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Doba běhu na 5 sekund</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Zobrazit/skrýt časové pásmo</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Náhodný vzhled</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Průhledné pozadí</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Skrýt hodiny na ploše</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>Klíč %1 spravuje sám Quorvel a nelze jej nastavit</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Neznámý klíč „%1“</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>Klíč %1 je zadán dvakrát</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>Hodnota %1 musí být text</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>Hodnota %1 musí být celé číslo</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>Hodnota %1 musí být od %2 do %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>Hodnota %1 musí být true nebo false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime „%1“ není doba trvání podle ISO 8601 jako PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime „%1“ není datum a čas podle ISO 8601 jako 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 „%2“ není čas podle ISO 8601 jako 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 neplatí pro budíky typu %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Neznámá hodnota Type „%1“; povolené: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Neznámá hodnota ShutDown „%1“; povolené: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop a SoundChimes nelze nastavit současně</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn a ShutdownEn nelze nastavit současně</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Hodnota Weeks musí mít sedm znaků 0 nebo 1, počínaje nedělí, např. 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>Den %1 v měsíci %2 neexistuje</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 obsahuje řídicí znak (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>Hodnota %1 je příliš dlouhá (uloží se nejvýše %2 znaků)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 „%2“ je mimo rozsah: čas dne je od 00:00 do 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime „%1“ leží v místním čase mimo roky %2 až %3</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime „%1“ je příliš dlouhé zpoždění: smí být nejvýše %2 dní (100 let)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 obsahuje oddělovač řádků (U+%2)</translation>
    </message>
</context>
</TS>
