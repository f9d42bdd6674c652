<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliera</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periodica</translation>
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
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: indica il tipo di sveglia (vedi --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days richiede i giorni, per esempio mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound richiede un file audio</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set richiede CHIAVE=VALORE</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days vale solo per le sveglie giornaliere (daily)</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once richiede una data e un&apos;ora, per esempio 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in richiede un ritardo, per esempio 25m o 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>«%1» non è un ritardo come 25m, 1h30m o 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 richiede un orario, per esempio 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>«%1» non sono giorni come mon-fri o sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly richiede il minuto dopo ogni ora, per esempio 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every richiede un intervallo, per esempio 45m o 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>«%1» non è un intervallo di minuti interi come 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Tipo di sveglia sconosciuto «%1» (vedi --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel non è in esecuzione.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel non è in esecuzione (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Avvialo dal menu delle applicazioni o con: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list accetta solo --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 richiede un ID di sveglia, come lo mostra list</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze accetta al massimo un argomento: i minuti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>«%1» non è un numero di minuti</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>comando sconosciuto «%1» (vedi --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 non accetta argomenti</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>nessun bus di sessione</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Sveglia %1 aggiunta
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Sveglia %1 aggiunta, prevista per il %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>l&apos;orologio non è stato regolato</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>L&apos;orologio è stato regolato
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ATTIVA</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>PROSSIMA</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>PROMEMORIA</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGGIO</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>sì</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Il computer verrà riattivato il %1 per la sveglia %2, prevista per il %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 è in conflitto con %2: entrambi impostano %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>«%1» è troppo lontano: una sveglia può essere al massimo a %2 giorni (100 anni)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>«%1» è troppo lungo: un intervallo è al massimo di %2 minuti</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>il messaggio «%1»</translation>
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
        <translation>Uso: quorvel-ctl COMANDO [ARGOMENTI]

Comanda la sveglia Quorvel in esecuzione.

Comandi:
  list [--json]                   mostra le sveglie e quando il computer si riattiverà per
                                  la prossima (--json: per gli script)
  add once DATA-ORA [MESSAGGIO]   una sveglia singola, p. es. add once 2026-12-24T07:30 &quot;Regali&quot;
  add in RITARDO [MESSAGGIO]      una sveglia singola dopo un ritardo: 25m, 1h30m, 90s, 2d
  add daily ORA [--days GIORNI] [MESSAGGIO]
                                  p. es. add daily 07:00 --days mon-fri &quot;Alzarsi&quot;
                                  GIORNI: mon-fri, sat,sun, mon,wed,fri, all (predefinito all)
  add weekly|monthly|annualy ORA [MESSAGGIO]
                                  con --set Week=1..7 (1 = domenica), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTO [MESSAGGIO]   ogni ora a quel minuto
  add every INTERVALLO [MESSAGGIO]
                                  ogni 45m, 2h, ... a partire da adesso
    opzioni di add:
      --sound FILE                riproduce questo file audio
      --no-message                non mostra la finestra del messaggio
      --disabled                  salva la sveglia disattivata
      --auto-delete               elimina una sveglia singola appena ha suonato
      --set CHIAVE=VALORE         qualsiasi chiave del file delle sveglie,
                                  p. es. --set SoundTimes=3
  enable ID | disable ID          attiva o disattiva una sveglia
  delete ID                       elimina una sveglia
  skip ID [NUMERO]                salta la prossima volta di una sveglia ripetuta (o NUMERO volte)
  unskip ID                       annulla il salto: suona la prima volta saltata ancora a venire
  history [--json] [--since DATA] le sveglie giunte a scadenza e come è finita ciascuna
                                  (DATA: 2026-03-01 o 2026-03-01T08:00)
  snooze [MINUTI]                 posticipa la sveglia che sta suonando (predefinito 5 minuti)
  dismiss                         chiude la finestra della sveglia che sta suonando, come il
                                  suo pulsante OK
  stop                            ferma il suono della sveglia
  show                            mostra la finestra principale
  calendar                        mostra il calendario
  sync                            regola subito l&apos;orologio con un server orario
  --help                          questo testo

Gli orari sono orari locali ISO 8601, salvo che indichino uno scostamento. In caso di errore
lo stato di uscita è 1; lo stato 2 significa che Quorvel non è in esecuzione.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip richiede un ID di sveglia, come lo mostra list, e al massimo un numero</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>«%1» non è un numero di volte tra 1 e %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>«%1» non è una data come 2026-03-01 o 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history accetta solo --json e --since DATA</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Sveglia %1 saltata, prevista ora per %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>La sveglia %1 non è più saltata, prevista per %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>PREVISTA</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ESITO</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>uso: quorvel-sntp HOST[:PORTA]
  HOST è un nome o un indirizzo; un indirizzo IPv6 con porta si scrive [INDIRIZZO]:PORTA
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Si è verificato un errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>la cartella di configurazione %1 non esiste; la voce di avvio all&apos;accesso non viene scritta</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Impossibile ripristinare %1 da %2: il file supererebbe %3</translation>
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
        <translation>%1 byte</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>il file supera %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossibile scrivere in %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>il file non può essere letto</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 non viene letto: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Impossibile scrivere in %1: il file supererebbe %2</translation>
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
        <translation>Promemoria tra %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Chiusa</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Chiusa da Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Risposta da uno script</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Senza finestra del messaggio</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltata</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel non era in esecuzione</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Computer in sospensione</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, in ritardo</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>SetMasterMuteValue non riuscito, errore del sistema multimediale #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Impossibile riprodurre il file audio «%1»: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Suono non disponibile: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Impossibile riprodurre il suono: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>nessuna uscita audio trovata (il server audio è in esecuzione?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Rintocchi</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Non dimenticare: </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>L&apos;ora impostata per questa sveglia è già passata. Controlla le impostazioni.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>La fine del periodo di attività precede l&apos;inizio. Controlla le impostazioni.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Seleziona un giorno della settimana</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Ora non valida</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n saltato)</numerusform>
            <numerusform>%1 (%n saltati)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 saltato)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Nuova</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Eliminare la sveglia «%1»?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Messaggio della sveglia</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Salta la prossima volta</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Annulla il salto</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>«%1» suona una sola volta: non c&apos;è una volta successiva da saltare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>«%1» non ha una prossima volta da saltare.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Non esiste la sveglia %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Nessuna sveglia visualizzata</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>I minuti devono essere compresi tra 1 e %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>La finestra della sveglia mostra più sveglie o una prova; non c&apos;è una singola sveglia da posticipare</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>La finestra principale non è disponibile</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Il calendario non è disponibile in questa versione di Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>La sincronizzazione dell&apos;ora non è disponibile in questa versione di Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>L&apos;orologio non è stato regolato: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>L&apos;orologio è già in fase di sincronizzazione; riprova tra un momento</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>La sveglia %1 è stata eliminata dopo aver suonato; non c&apos;è nessuna sveglia da posticipare</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>La sveglia %1 suona una sola volta; non c&apos;è una volta successiva da saltare</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>La sveglia %1 non ha una prossima volta da saltare</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>La sveglia %1 non ha volte saltate</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Il numero deve essere compreso tra 1 e %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>«%1» non è una data né una data e ora ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>La cronologia non è disponibile</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere la cronologia: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Un promemoria della sveglia %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Mostrata: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Suono avviato: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prevista</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Esito</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>nome host non valido</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>nessun indirizzo trovato</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>il socket non è aperto</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>il datagramma è stato inviato incompleto</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>nessuna risposta da %1 entro %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>nome server sconosciuto %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>impossibile inviare a %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>non c&apos;è modo di regolare l&apos;orologio</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>non regolato: l&apos;ora di rete automatica è attiva</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>il sistema non ha regolato l&apos;orologio</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>l&apos;orologio del server non è sincronizzato (indicatore di salto 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>la risposta non contiene l&apos;ora di trasmissione</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>il server indica lo strato %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>manca la parentesi quadra di chiusura in «%1»</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>testo inatteso dopo «]» in «%1»</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>nessun server indicato</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>«%1» non è un nome host</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>«%1» non è un numero di porta</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Promemoria: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Orologio desktop &gt; Tema attuale: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Non usato: viene mostrato il tema con lo stesso nome in %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Non c&apos;è una cartella personale in cui tenere i tuoi temi.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>rifiutato: l&apos;ora di rete automatica è attiva</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>non autorizzato a regolare l&apos;orologio</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>il sistema non ha risposto in tempo</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>regolazione dell&apos;orologio non consentita</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Ultima regolazione riuscita dell&apos;ora locale: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n ora</numerusform>
            <numerusform>%n ore</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Interrogazione di %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Ora locale regolata</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Ora atomica non ricevuta</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Riavvia Quorvel dal menu delle applicazioni per aprire questa finestra.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>serve un permesso — vedi README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>nessun orologio di riattivazione</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>programma di riattivazione mancante</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>programma di riattivazione interrotto</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Sveglia</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Volume: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Tra</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Apri programma o documento</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volume: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Dissolvenza in entrata: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Attiva questa sveglia</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una volta</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Ogni ora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Giornaliera</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Annuale</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periodica</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Ogni:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto/i</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>minuti dopo ogni ora</translation>
    </message>
    <message>
        <source>on</source>
        <translation>il</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>dd MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Elimina automaticamente</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Seleziona i giorni in cui deve suonare la sveglia: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Gio</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sab</translation>
    </message>
    <message>
        <source>every</source>
        <translation>ogni</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>il</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>di ogni mese</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>il</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>La sveglia è attiva solo
in questa fascia oraria</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>Dalle:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Alle:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Mostra il messaggio</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Riproduci il suono</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Seleziona il file audio</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Impostazioni audio</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Ripetizioni</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Finché il messaggio è aperto</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Rintocchi (secondo l&apos;ora)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pausa tra i suoni:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Volume personalizzato</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Dissolvenza in entrata: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Azioni</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Programma o documento</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>File (*.exe, *.mp3, *.m3u, *.avi, ecc.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parametri:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Finestra:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Ingrandita</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Ridotta a icona</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Spegni il computer</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Riavvia il computer</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Sospendi</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Iberna</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Cambia utente</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Spegni lo schermo</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Forza la chiusura dei programmi</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Vai a oggi</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>La settimana inizia di domenica</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>La settimana inizia di lunedì</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Non usato: viene mostrato il tema con lo stesso nome in %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>File: %1 non trovato</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>File: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> supera %1 × %1 pixel</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> non è un&apos;immagine</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Sveglia persa!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Sveglia %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Esegui backup</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Ripristina backup</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>File di backup non valido.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Sveglie</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Nascondi</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Regola con l&apos;orologio atomico…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Regola dalle impostazioni…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Supporto</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Per tutti gli utenti</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Finestra principale…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nuova sveglia</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Ora atomica</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Orologio desktop</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Finestra principale</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Ora / tempo di attività</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Tempo di attività (5 s)</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Tema casuale</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostra calendario</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Ora</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Ora</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso orario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Separatore lampeggiante</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Clic sull&apos;orologio</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Ora / attività</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Mostra/nascondi fuso</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Menu rapido</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvio</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Riattiva il computer per le sveglie</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostra i secondi</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostra la data</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Piccola</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Zero iniziale</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Mostra il giorno</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>N. settimana</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Tempo di attività</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Mostra il fuso</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefisso:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Inserisci un prefisso (per esempio: LONDRA, MOSCA, NEW YORK o PARIGI)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Seleziona il fuso orario:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Ora locale:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Ora server:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Differenza:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Interroga</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Regola</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Il sistema mantiene questo orologio sincronizzato automaticamente.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Impostazioni</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Regola l&apos;ora ogni:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Attiva le sveglie</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Scegli un tema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Sfondo trasparente</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Sfondo 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Sfondo 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Incassati</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>In rilievo</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Stile Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Altri temi</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Una sveglia per l&apos;area di notifica.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDRA, MOSCA, NEW YORK o PARIGI</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Tutte le sveglie</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Impossibile leggere la cronologia: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n riga danneggiata del file della cronologia è stata tralasciata.</numerusform>
            <numerusform>%n righe danneggiate del file della cronologia sono state tralasciate.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Una sveglia sta suonando</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Messaggio della sveglia</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Modifica la sveglia</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Non dimenticare</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Eliminare la sveglia «%1»?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Posticipa</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Chiudi prima la finestra di modifica della sveglia.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Orologio di Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Mostra Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Nuova sveglia…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Regola l&apos;ora…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Menu rapido</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostra la data</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Mostra il giorno della settimana</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostra i secondi</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>Formato 12 ore</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Ora / tempo di attività</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Tempo di attività per 5 s</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Mostra/nascondi fuso orario</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Tema casuale</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Sfondo trasparente</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Nascondi l&apos;orologio desktop</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 è gestito da Quorvel e non può essere impostato</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Chiave sconosciuta «%1»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 è indicato due volte</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 deve essere un testo</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve essere un numero intero</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 deve essere compreso tra %2 e %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 deve essere true o false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime «%1» non è una durata ISO 8601 come PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime «%1» non è una data e ora ISO 8601 come 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 «%2» non è un orario ISO 8601 come 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 non si applica alle sveglie di tipo %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Type «%1» sconosciuto; valori possibili: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>ShutDown «%1» sconosciuto; valori possibili: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop e SoundChimes non possono essere impostati entrambi</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn e ShutdownEn non possono essere impostati entrambi</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks deve avere sette caratteri 0 o 1, a partire dalla domenica, come 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>Il giorno %1 non esiste nel mese %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 contiene un carattere di controllo (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 è troppo lungo (si conservano al massimo %2 caratteri)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 «%2» è fuori intervallo: un orario va da 00:00 a 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime «%1» cade fuori dagli anni da %2 a %3 in ora locale</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime «%1» è troppo lontano: un ritardo è al massimo di %2 giorni (100 anni)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 contiene un separatore di riga (U+%2)</translation>
    </message>
</context>
</TS>
