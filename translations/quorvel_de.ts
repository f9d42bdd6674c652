<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regelmäßig</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: Art des Weckers angeben (siehe --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days braucht die Tage, etwa mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound braucht eine Klangdatei</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set braucht SCHLÜSSEL=WERT</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Unbekannte Option %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days gilt nur für tägliche Wecker</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once braucht Datum und Uhrzeit, etwa 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in braucht eine Dauer, etwa 25m oder 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>„%1“ ist keine Dauer wie 25m, 1h30m oder 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 braucht eine Uhrzeit, etwa 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>„%1“ sind keine Tage wie mon-fri oder sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly braucht die Minute nach der vollen Stunde, etwa 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every braucht ein Intervall, etwa 45m oder 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>„%1“ ist kein Intervall aus ganzen Minuten wie 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Unbekannte Art von Wecker „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel läuft nicht.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel läuft nicht (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Starten Sie es aus dem Anwendungsmenü oder mit: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list nimmt nur --json an</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 braucht eine Wecker-ID, wie list sie zeigt</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze nimmt höchstens die Minuten an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>„%1“ ist keine Anzahl Minuten</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>unbekannter Befehl „%1“ (siehe --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 nimmt keine Argumente an</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Wecker %1 hinzugefügt
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Wecker %1 hinzugefügt, fällig %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>die Uhr wurde nicht gestellt</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Die Uhr wurde gestellt
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AKTIV</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>HÄUFIGKEIT</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>FÄLLIG</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>ERINNERUNG</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MELDUNG</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>ja</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>nein</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Der Computer wird um %1 für Wecker %2 aufgeweckt, fällig %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 und %2 setzen beide %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>„%1“ liegt zu weit in der Zukunft: ein Wecker darf höchstens %2 Tage (100 Jahre) vorausliegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>„%1“ ist zu lang: ein Intervall hat höchstens %2 Minuten</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>die Meldung „%1“</translation>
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
        <translation>Aufruf: quorvel-ctl BEFEHL [ARGUMENTE]

Steuert den laufenden Wecker Quorvel.

Befehle:
  list [--json]                   zeigt die Wecker und wann der Computer für den nächsten
                                  aufwacht (--json: für Skripte)
  add once DATUM-ZEIT [MELDUNG]   ein einmaliger Wecker, z. B. add once 2026-12-24T07:30 &quot;Geschenke&quot;
  add in DAUER [MELDUNG]          ein einmaliger Wecker nach einer Dauer: 25m, 1h30m, 90s, 2d
  add daily ZEIT [--days TAGE] [MELDUNG]
                                  z. B. add daily 07:00 --days mon-fri &quot;Aufstehen&quot;
                                  TAGE: mon-fri, sat,sun, mon,wed,fri, all (Vorgabe: all)
  add weekly|monthly|annualy ZEIT [MELDUNG]
                                  mit --set Week=1..7 (1 = Sonntag), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTE [MELDUNG]     jede Stunde zu dieser Minute
  add every INTERVALL [MELDUNG]   alle 45m, 2h, ... ab jetzt
    Optionen für add:
      --sound DATEI               diese Klangdatei abspielen
      --no-message                kein Meldungsfenster zeigen
      --disabled                  den Wecker ausgeschaltet speichern
      --auto-delete               einen einmaligen Wecker löschen, sobald er geklingelt hat
      --set SCHLÜSSEL=WERT        ein beliebiger Schlüssel der Weckerdatei, z. B. --set SoundTimes=3
  enable ID | disable ID          einen Wecker ein- oder ausschalten
  delete ID                       einen Wecker löschen
  skip ID [ANZAHL]                das nächste Mal eines wiederkehrenden Weckers auslassen (oder ANZAHL Male)
  unskip ID                       das Auslassen aufheben: das erste noch kommende ausgelassene Mal klingelt
  history [--json] [--since DATUM]
                                  die fällig gewordenen Wecker und wie jeder endete
                                  (DATUM: 2026-03-01 oder 2026-03-01T08:00)
  snooze [MINUTEN]                an den klingelnden Wecker erneut erinnern (Vorgabe: 5 Minuten)
  dismiss                         das Fenster des klingelnden Weckers schließen, wie sein OK-Knopf
  stop                            den Weckton anhalten
  show                            das Hauptfenster zeigen
  calendar                        den Kalender zeigen
  sync                            die Uhr jetzt nach einem Zeitserver stellen
  --help                          dieser Text

Zeiten sind Ortszeiten nach ISO 8601, sofern sie keinen Versatz tragen. Bei Fehlern ist der
Rückgabewert 1; 2 bedeutet, dass Quorvel nicht läuft.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip braucht eine Wecker-ID, wie list sie zeigt, und höchstens eine Anzahl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>„%1“ ist keine Anzahl zwischen 1 und %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>„%1“ ist kein Datum wie 2026-03-01 oder 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history nimmt nur --json und --since DATUM an</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Wecker %1 ausgelassen, wieder fällig %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Wecker %1 wird nicht mehr ausgelassen, fällig %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>FÄLLIG</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ERGEBNIS</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>Aufruf: quorvel-sntp HOST[:PORT]
  HOST ist ein Name oder eine Adresse; eine IPv6-Adresse mit Port wird [ADRESSE]:PORT geschrieben
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>der Konfigurationsordner %1 existiert nicht; der Eintrag für die Anmeldung wird nicht geschrieben</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: die Datei wäre größer als %3</translation>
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
        <translation>%1 Byte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>die Datei ist größer als %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 wird nicht gelesen: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>In %1 kann nicht geschrieben werden: die Datei würde größer als %2</translation>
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
        <translation>Erinnerung in %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Von Quorvel geschlossen</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Von einem Skript beantwortet</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Kein Meldungsfenster</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel lief nicht</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Computer im Ruhezustand</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, verspätet</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>SetMasterMuteValue fehlgeschlagen, Multimedia-Systemfehler #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Die Klangdatei „%1“ kann nicht abgespielt werden: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Klang ist nicht verfügbar: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Der Klang konnte nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>keine Tonausgabe gefunden (läuft der Sound-Server?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Stundenschlag</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Nicht vergessen: </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>Die für diesen Wecker eingestellte Zeit liegt in der Vergangenheit. Bitte prüfen Sie Ihre Einstellungen.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Das Ende des aktiven Zeitraums liegt vor dessen Beginn. Bitte prüfen Sie Ihre Einstellungen.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Bitte wählen Sie einen Wochentag</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Ungültige Zeit</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n ausgelassen)</numerusform>
            <numerusform>%1 (%n ausgelassen)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (ohne %2)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Wecker „%1“ löschen?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Weckermeldung</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Nächstes Mal auslassen</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Auslassen aufheben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>„%1“ klingelt nur einmal, daher gibt es kein nächstes Mal zum Auslassen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>„%1“ hat kein nächstes Mal, das ausgelassen werden kann.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Es gibt keinen Wecker %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Es wird kein Wecker angezeigt</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Die Minuten müssen zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>Das Weckerfenster zeigt mehrere Wecker oder einen Probelauf; es gibt keinen einzelnen Wecker, an den erinnert werden kann</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Das Hauptfenster ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Der Kalender ist in dieser Version von Quorvel nicht verfügbar</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Das Stellen der Uhr nach einem Zeitserver ist in dieser Version von Quorvel nicht verfügbar</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>Die Uhr wurde nicht gestellt: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>Die Uhr wird gerade schon gestellt; bitte gleich noch einmal versuchen</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>Wecker %1 wurde nach dem Klingeln gelöscht; es gibt keinen Wecker, an den erinnert werden kann</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Wecker %1 klingelt nur einmal; es gibt kein nächstes Mal zum Auslassen</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>Wecker %1 hat kein nächstes Mal zum Auslassen</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>Bei Wecker %1 ist nichts ausgelassen</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Die Anzahl muss zwischen 1 und %1 liegen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>„%1“ ist weder ein Datum noch ein Datum mit Uhrzeit nach ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>Der Verlauf ist nicht verfügbar</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Eine Erinnerung an Wecker %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Angezeigt: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Weckton gestartet: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Fällig</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>kein gültiger Rechnername</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>keine Adresse gefunden</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>der Socket ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>das Datagramm wurde unvollständig gesendet</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>keine Antwort von %1 in %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>unbekannter Servername %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>kann nicht an %1 senden: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>die Uhr kann auf keinem Weg gestellt werden</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>nicht gestellt: automatische Netzwerkzeit ist an</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>das System hat die Uhr nicht gestellt</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>die Serveruhr ist nicht synchronisiert (Schaltsekundenanzeige 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>die Antwort enthält keine Sendezeit</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>der Server meldet Stratum %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>keine schließende Klammer in „%1“</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>unerwarteter Text nach „]“ in „%1“</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>kein Server angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>„%1“ ist kein Rechnername</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>„%1“ ist keine Portnummer</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Erinnern: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Desktop-Uhr &gt; Aktuelles Design: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Nicht verwendet: Gezeichnet wird das gleichnamige Design in %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Es gibt keinen persönlichen Ordner für Ihre Designs.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>abgelehnt: die automatische Netzwerkzeit ist an</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>keine Berechtigung, die Uhr zu stellen</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>das System hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>die Uhr darf nicht gestellt werden</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Ortszeit zuletzt erfolgreich gestellt: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Abfrage von %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Ortszeit erfolgreich gestellt</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Keine Atomzeit erhalten</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Starten Sie Quorvel erneut aus dem Anwendungsmenü, um dieses Fenster zu öffnen.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>braucht Berechtigung – siehe README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>keine Uhr kann den Computer wecken</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>Weckhilfsprogramm nicht installiert</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>Weckhilfsprogramm ausgefallen</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Lautstärke: 100 % </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Programm/Dokument öffnen</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Lautstärke: %1 %</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Einblenden: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Diesen Wecker ausführen</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regelmäßig</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>Minute(n)</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>Minuten nach jeder Stunde</translation>
    </message>
    <message>
        <source>on</source>
        <translation>am</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>dd. MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Automatisch löschen</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Wählen Sie die Tage, an denen der Wecker klingeln soll: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>every</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>am</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>im Monat</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Der Wecker soll nur in dieser
Zeit aktiv sein</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Ab:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Meldung anzeigen</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Klang abspielen</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Bitte wählen Sie die Klangdatei</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Klangeinstellungen</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Bis zum Schließen der Meldung</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Stundenschlag nach Uhrzeit</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pause dazwischen:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Eigene Lautstärke verwenden</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Einblenden: 0 s</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Programm oder Dokument</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Dateiname (*.exe, *.mp3, *.m3u, *.avi usw.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Fensterart:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimiert</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Computer herunterfahren</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Computer neu starten</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Ruhezustand</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Als anderer Benutzer anmelden</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Bildschirm ausschalten</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Alle Programme sofort schließen</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Aktionen</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>Tag</translation>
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
        <translation>Heute anzeigen</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Woche beginnt am Sonntag</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Woche beginnt am Montag</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Nicht verwendet: Gezeichnet wird das gleichnamige Design in %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Datei: %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> ist größer als %1 × %1 Pixel</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> ist kein Bild</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Verpasster Wecker!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Datenbank sichern</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Datenbank wiederherstellen</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Ungültige Sicherungsdatei.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Über Atomzeitserver stellen …</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Über Systemeinstellungen stellen …</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Unterstützung</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Für alle Benutzer</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Hauptfenster …</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Neuer Wecker</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Atomuhr</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Desktop-Uhr</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Zeiteinstellungen</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Hauptfenster zeigen</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Zeit/Laufzeit zeigen</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Laufzeit 5 s zeigen</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Zufälliges Design</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Kalender zeigen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / Uhrzeit</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Blinkender Doppelpunkt</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Beim Klick auf die Uhr</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Zeitzone ein/aus</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Schnellmenü</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Bei Anmeldung starten</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Computer für Wecker aufwecken</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden zeigen</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Datum zeigen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Führende Null zeigen</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Wochentag zeigen</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Kalenderwoche</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Systemlaufzeit zeigen</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Zeitzone zeigen</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Präfix:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Bitte Präfix eingeben (etwa LONDON, MOSKAU, NEW YORK oder PARIS)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Bitte Zeitzone wählen:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Ortszeit:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Serverzeit:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Differenz:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Zeit holen</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Das System hält diese Uhr automatisch genau.</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Computeruhr stellen alle:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Wecker einschalten</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Design wählen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Farbverlauf</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Hintergrund 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Hintergrund 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Verlauf:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Waagrecht</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Senkrecht</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Erhaben</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Longhorn-Stil</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Weitere Designs</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Ein Wecker für den Infobereich.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDON, MOSKAU, NEW YORK oder PARIS</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Zeit/Laufzeit</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Einstellungen</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Alle Wecker</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Der Verlauf kann nicht gelesen werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n beschädigte Zeile der Verlaufsdatei wurde übergangen.</numerusform>
            <numerusform>%n beschädigte Zeilen der Verlaufsdatei wurden übergangen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Ein Wecker klingelt</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Weckermeldung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Wecker bearbeiten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Nicht vergessen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Wecker „%1“ löschen?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Bitte schließen Sie das Wecker-Fenster.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Quorvel-Uhr</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Quorvel zeigen</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Neuer Wecker …</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Zeit stellen …</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Schnellmenü</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Datum zeigen</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Wochentag zeigen</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden zeigen</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Zeit / Laufzeit</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Laufzeit für 5 Sekunden</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Zeitzone zeigen/verbergen</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Zufälliges Design</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Transparenter Hintergrund</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Desktop-Uhr ausblenden</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 verwaltet Quorvel selbst; der Wert kann nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Unbekannter Schlüssel „%1“</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 muss ein Text sein</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 muss zwischen %2 und %3 liegen</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 muss true oder false sein</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime „%1“ ist keine Dauer nach ISO 8601, etwa PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime „%1“ ist kein Datum mit Uhrzeit nach ISO 8601, etwa 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 „%2“ ist keine Uhrzeit nach ISO 8601, etwa 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 gilt nicht für Wecker vom Typ %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Unbekannter Wert für Type: „%1“; möglich sind %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Unbekannter Wert für ShutDown: „%1“; möglich sind %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop und SoundChimes können nicht beide gesetzt sein</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn und ShutdownEn können nicht beide gesetzt sein</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks muss aus sieben Zeichen 0 oder 1 bestehen, mit Sonntag zuerst, etwa 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>Tag %1 kommt im Monat %2 nicht vor</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 enthält ein Steuerzeichen (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 ist zu lang (höchstens %2 Zeichen werden gespeichert)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 „%2“ ist keine gültige Uhrzeit: erlaubt ist 00:00 bis 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime „%1“ liegt in Ortszeit außerhalb der Jahre %2 bis %3</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime „%1“ liegt zu weit in der Zukunft: eine Dauer beträgt höchstens %2 Tage (100 Jahre)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 enthält ein Zeilentrennzeichen (U+%2)</translation>
    </message>
</context>
</TS>
