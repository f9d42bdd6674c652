<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periodiek</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: geef het soort alarm op (zie --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days vereist de dagen, zoals mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound vereist een geluidsbestand</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set vereist SLEUTEL=WAARDE</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Onbekende optie: %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days geldt alleen voor dagelijkse alarmen</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once vereist een datum en tijd, zoals 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in vereist een wachttijd, zoals 25m of 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>“%1” is geen wachttijd zoals 25m, 1h30m of 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 vereist een tijdstip, zoals 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>“%1” zijn geen dagen zoals mon-fri of sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly vereist de minuut na het hele uur, zoals 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every vereist een interval, zoals 45m of 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>“%1” is geen interval van hele minuten zoals 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Onbekend soort alarm “%1” (zie --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel draait niet.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel draait niet (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Start het vanuit het toepassingenmenu of met: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list accepteert alleen --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 vereist één alarm-ID, zoals list die toont</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze accepteert hoogstens het aantal minuten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>“%1” is geen aantal minuten</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>onbekende opdracht “%1” (zie --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 accepteert geen argumenten</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>geen sessiebus</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Alarm %1 toegevoegd
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Alarm %1 toegevoegd, gepland voor %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>de klok is niet ingesteld</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>De klok is ingesteld
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIEF</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>SOORT</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>VOLGENDE</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>HERINNERING</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>BERICHT</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>nee</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Wekt de computer op %1 voor alarm %2, gepland voor %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 botst met %2: beide stellen %3 in</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>“%1” ligt te ver vooruit: een alarm kan hoogstens %2 dagen (100 jaar) vooruit liggen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>“%1” is te lang: een interval is hoogstens %2 minuten</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>het bericht “%1”</translation>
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
        <translation>Gebruik: quorvel-ctl OPDRACHT [ARGUMENTEN]

Bestuurt de draaiende wekker Quorvel.

Opdrachten:
  list [--json]                   de alarmen tonen en wanneer de computer voor het
                                  volgende alarm wordt gewekt (--json: voor scripts)
  add once DATUM-TIJD [BERICHT]   een eenmalig alarm, bijv. add once 2026-12-24T07:30 &quot;Cadeaus&quot;
  add in WACHTTIJD [BERICHT]      een eenmalig alarm na een wachttijd: 25m, 1h30m, 90s, 2d
  add daily TIJD [--days DAGEN] [BERICHT]
                                  bijv. add daily 07:00 --days mon-fri &quot;Opstaan&quot;
                                  DAGEN: mon-fri, sat,sun, mon,wed,fri, all (standaard: all)
  add weekly|monthly|annualy TIJD [BERICHT]
                                  met --set Week=1..7 (1 = zondag), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUUT [BERICHT]     elk uur op die minuut
  add every INTERVAL [BERICHT]    elke 45m, 2h, ... vanaf nu
    opties voor add:
      --sound BESTAND             dit geluidsbestand afspelen
      --no-message                geen berichtvenster tonen
      --disabled                  het alarm uitgeschakeld opslaan
      --auto-delete               een eenmalig alarm wissen zodra het is afgegaan
      --set SLEUTEL=WAARDE        een willekeurige sleutel van het alarmbestand, bijv. --set SoundTimes=3
  enable ID | disable ID          een alarm in- of uitschakelen
  delete ID                       een alarm wissen
  skip ID [AANTAL]                de volgende keer van een herhalend alarm overslaan (of AANTAL keer)
  unskip ID                       het overslaan ongedaan maken: de eerste overgeslagen keer die nog komt, gaat af
  history [--json] [--since DATUM]
                                  de alarmen die aan de beurt waren en hoe elk afliep
                                  (DATUM: 2026-03-01 of 2026-03-01T08:00)
  snooze [MINUTEN]                opnieuw herinneren aan het afgaande alarm (standaard: 5 minuten)
  dismiss                         het venster van het afgaande alarm sluiten, zoals de OK-knop doet
  stop                            het alarmgeluid stoppen
  show                            het hoofdvenster tonen
  calendar                        de kalender tonen
  sync                            de klok nu instellen volgens een tijdserver
  --help                          deze tekst

Tijden zijn lokale tijden volgens ISO 8601, tenzij ze een afwijking van UTC bevatten. Bij
fouten is de afsluitstatus 1; 2 betekent dat Quorvel niet draait.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip vereist één alarm-ID, zoals list die toont, en hoogstens een aantal</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>“%1” is geen aantal keren van 1 tot %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>“%1” is geen datum zoals 2026-03-01 of 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history accepteert alleen --json en --since DATUM</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Alarm %1 overgeslagen, nu gepland voor %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Alarm %1 wordt niet meer overgeslagen, gepland voor %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>GEPLAND</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>AFLOOP</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>gebruik: quorvel-sntp HOST[:POORT]
  HOST is een naam of een adres; een IPv6-adres met poort wordt geschreven als [ADRES]:POORT
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Er is een onbekende fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Kan %1 niet verwijderen: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>de configuratiemap %1 bestaat niet; het item voor aanmelden wordt niet geschreven</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Kan de map %1 niet aanmaken</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Kan %1 niet terugzetten uit %2: het bestand zou groter zijn dan %3</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>het bestand is groter dan %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Kan niet schrijven naar %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>het bestand kan niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 wordt niet gelezen: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Kan niet schrijven naar %1: het bestand zou groter worden dan %2</translation>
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
        <translation>Herinnering over %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Gesloten door Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Beantwoord door een script</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Geen berichtvenster</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Overgeslagen</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel draaide niet</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Computer in slaapstand</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, te laat</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>SetMasterMuteValue mislukt, fout in multimediasysteem #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Kan het geluidsbestand “%1” niet afspelen: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Geluid is niet beschikbaar: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Het geluid kon niet worden afgespeeld: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>geen geluidsuitvoer gevonden (draait de geluidsserver?)</translation>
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
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Uurslag</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Denk aan </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>De tijd die u voor dit alarm hebt ingesteld, ligt in het verleden. Controleer uw instellingen.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Het einde van de actieve periode ligt vóór het begin. Controleer uw instellingen.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Kies een dag van de week</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Ongeldige tijd</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n overgeslagen)</numerusform>
            <numerusform>%1 (%n overgeslagen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 overgeslagen)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Alarm “%1” wissen?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarmbericht</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Volgende keer overslaan</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Overslaan ongedaan maken</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>“%1” gaat maar één keer af: er is geen volgende keer om over te slaan.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>“%1” heeft geen volgende keer om over te slaan.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Er is geen alarm %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Er wordt geen alarm getoond</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Het aantal minuten moet tussen 1 en %1 liggen</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>Het alarmvenster toont meer dan één alarm of een test; er is geen enkel alarm om opnieuw aan te herinneren</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Het hoofdvenster is niet beschikbaar</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>De kalender is niet beschikbaar in deze versie van Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Tijdsynchronisatie is niet beschikbaar in deze versie van Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>De klok is niet ingesteld: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>De klok wordt al gesynchroniseerd; probeer het zo meteen opnieuw</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>Alarm %1 is gewist nadat het afging; er is geen alarm om aan te herinneren</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Alarm %1 gaat maar één keer af; er is geen volgende keer om over te slaan</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>Alarm %1 heeft geen volgende keer om over te slaan</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>Alarm %1 heeft geen overgeslagen keer</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Het aantal moet tussen 1 en %1 liggen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>“%1” is geen datum of datum en tijd volgens ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>De historie is niet beschikbaar</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>De historie kan niet worden gelezen: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Een herinnering van alarm %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Getoond: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Geluid gestart: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Gepland</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Afloop</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>geen geldige hostnaam</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>geen adres gevonden</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>de socket is niet open</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>het datagram is onvolledig verzonden</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>geen antwoord van %1 binnen %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>onbekende servernaam %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>kan niet verzenden naar %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>de klok kan op geen enkele manier worden ingesteld</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>niet ingesteld: automatische netwerktijd staat aan</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>het systeem heeft de klok niet ingesteld</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>de serverklok is niet gesynchroniseerd (schrikkelindicator 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>het antwoord bevat geen verzendtijd</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>de server meldt stratum %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>geen sluitend haakje in “%1”</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>onverwachte tekst na “]” in “%1”</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>geen server opgegeven</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>“%1” is geen hostnaam</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>“%1” is geen poortnummer</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Herinneren: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Bureaubladklok &gt; Huidig thema: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Niet gebruikt: het gelijknamige thema in %2 wordt getoond</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Er is geen persoonlijke map om uw thema&apos;s in te bewaren.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>geweigerd: automatische netwerktijd staat aan</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>geen toestemming om de klok in te stellen</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>het systeem heeft niet op tijd geantwoord</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>de klok mag niet worden ingesteld</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Lokale tijd laatst ingesteld: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nooit</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 uur</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n uur</numerusform>
            <numerusform>%n uur</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Server %1 opvragen</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Lokale tijd met succes ingesteld</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Kan de atoomtijd niet ophalen</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Start Quorvel opnieuw vanuit het toepassingenmenu om dit venster te openen.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>vereist toestemming — zie README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>geen klok kan de computer wekken</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>wekhulpprogramma niet geïnstalleerd</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>wekhulpprogramma werkt niet meer</translation>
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
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Volume: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Programma/document openen</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Computer afsluiten</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volume: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Infaden: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Dit alarm laten afgaan</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Eenmalig</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Elk uur</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periodiek</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Elke:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>minuten na het hele uur</translation>
    </message>
    <message>
        <source>on</source>
        <translation>op</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>dd MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Automatisch wissen</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Kies de dagen waarop het alarm moet afgaan: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>every</source>
        <translation>elke</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>op dag</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>van de maand</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>op</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Het alarm mag alleen actief zijn
in deze periode</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Bericht tonen</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Geluid afspelen</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Kies het geluidsbestand</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Geluidsinstellingen</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Aantal keer</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Tot het bericht gesloten is</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Als uurslag (aantal uren)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pauze ertussen:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Eigen volume gebruiken</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Infaden: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Acties</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Programma of document</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Bestand (*.exe, *.mp3, *.m3u, *.avi enz.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Venster:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximaal</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimaal</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Computer afsluiten</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Computer opnieuw opstarten</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Slaapstand</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Sluimerstand</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Aanmelden als andere gebruiker</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Beeldscherm uitschakelen</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Alle programma&apos;s direct sluiten</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Naar vandaag</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thema&apos;s</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Week begint op zondag</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Week begint op maandag</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Niet gebruikt: het gelijknamige thema in %2 wordt getoond</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Bestand: %1 niet gevonden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Bestand: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> is groter dan %1 × %1 pixels</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> is geen afbeelding</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Gemist alarm!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Back-up maken</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Back-up terugzetten</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Ongeldig back-upbestand.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thema&apos;s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Instellen via tijdservers…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Instellen via systeeminstellingen…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Voor alle gebruikers</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Hoofdvenster…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nieuw alarm</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Atoomklok</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Bureaubladklok</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Hoofdvenster tonen</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Tijd/looptijd tonen</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Looptijd 5 s tonen</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Willekeurig thema</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender tonen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Knipperende dubbele punt</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Altijd bovenop</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Bij klikken op de klok</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Tijd/looptijd</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Tijdzone aan/uit</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Snelmenu</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Opstarten</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Starten bij aanmelden</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Computer wekken voor alarmen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Seconden tonen</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Datum tonen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groot</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Voorloopnul tonen</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Weekdag tonen</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Dagnaam</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Weeknummer</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Systeemlooptijd tonen</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Tijdzone tonen</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefix:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Voer een prefix in (bijvoorbeeld: LONDEN, MOSKOU, NEW YORK of PARIJS)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Kies een tijdzone:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Lokale tijd:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Servertijd:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Verschil:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Tijd ophalen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Het systeem houdt deze klok automatisch gesynchroniseerd.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Instellingen</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Computertijd instellen elke:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Alarmen inschakelen</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Thema kiezen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Transparante achtergrond</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Kleurverloop</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Achtergrond 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Achtergrond 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Richting:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Randen</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Verzonken</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Verhoogd</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Longhorn-stijl</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Meer thema&apos;s</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Een wekker voor het systeemvak.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDEN, MOSKOU, NEW YORK of PARIJS</translation>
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
        <translation>Alle alarmen</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>De historie kan niet worden gelezen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n beschadigde regel van het historiebestand is weggelaten.</numerusform>
            <numerusform>%n beschadigde regels van het historiebestand zijn weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Er gaat een alarm af</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarmbericht</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Alarm bewerken</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Niet vergeten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Alarm “%1” wissen?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Uitstellen</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Sluit eerst het venster waarin een alarm wordt bewerkt.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Quorvel-klok</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Quorvel tonen</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Nieuw alarm…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Tijd instellen…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Snelmenu</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Datum tonen</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Weekdag tonen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Seconden tonen</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12-uursnotatie</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Tijd / looptijd</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Looptijd 5 seconden tonen</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Tijdzone tonen/verbergen</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Willekeurig thema</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Transparante achtergrond</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Bureaubladklok verbergen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 wordt door Quorvel beheerd en kan niet worden ingesteld</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Onbekende sleutel “%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is twee keer opgegeven</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 moet tekst zijn</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 moet een geheel getal zijn</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 moet tussen %2 en %3 liggen</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 moet true of false zijn</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime “%1” is geen ISO 8601-duur zoals PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime “%1” is geen ISO 8601-datum met tijd zoals 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 “%2” is geen ISO 8601-tijdstip zoals 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 geldt niet voor alarmen van het soort %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Onbekende waarde voor Type: “%1”; mogelijk zijn %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Onbekende waarde voor ShutDown: “%1”; mogelijk zijn %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop en SoundChimes kunnen niet allebei worden ingesteld</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn en ShutdownEn kunnen niet allebei worden ingesteld</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks moet uit zeven tekens 0 of 1 bestaan, met zondag eerst, zoals 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>Dag %1 komt niet voor in maand %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 bevat een stuurteken (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 is te lang (hoogstens %2 tekens worden bewaard)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 “%2” valt buiten het bereik: een tijdstip loopt van 00:00 tot 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime “%1” valt in lokale tijd buiten de jaren %2 tot %3</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime “%1” ligt te ver vooruit: een uitstel is hoogstens %2 dagen (100 jaar)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 bevat een regelscheidingsteken (U+%2)</translation>
    </message>
</context>
</TS>
