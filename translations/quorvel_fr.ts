<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Par an</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Périodique</translation>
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
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add : indiquez le type d&apos;alarme (voir --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days attend les jours, par exemple mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound attend un fichier son</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set attend CLÉ=VALEUR</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Option inconnue %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days ne s&apos;applique qu&apos;aux alarmes par jour (daily)</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once attend une date et une heure, par exemple 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in attend un délai, par exemple 25m ou 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>« %1 » n&apos;est pas un délai comme 25m, 1h30m ou 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 attend une heure, par exemple 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>« %1 » ne sont pas des jours comme mon-fri ou sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly attend la minute après chaque heure, par exemple 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every attend un intervalle, par exemple 45m ou 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>« %1 » n&apos;est pas un intervalle en minutes entières comme 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Type d&apos;alarme « %1 » inconnu (voir --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel n&apos;est pas lancé.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel n&apos;est pas lancé (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Lancez-le depuis le menu des applications ou avec : %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list n&apos;accepte que --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 attend un identifiant d&apos;alarme, tel que list l&apos;affiche</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze accepte au plus un argument : les minutes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>« %1 » n&apos;est pas un nombre de minutes</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>commande « %1 » inconnue (voir --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 n&apos;accepte aucun argument</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Alarme %1 ajoutée
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Alarme %1 ajoutée, prévue le %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>l&apos;horloge n&apos;a pas été réglée</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>L&apos;horloge a été réglée
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVE</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TYPE</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>PROCHAINE</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>RAPPEL</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESSAGE</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>oui</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>non</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>L&apos;ordinateur sera réveillé le %1 pour l&apos;alarme %2, prévue le %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 est en conflit avec %2 : les deux définissent %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>« %1 » est trop loin : une alarme peut être au plus %2 jours (100 ans) à l&apos;avance</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>« %1 » est trop long : un intervalle fait au plus %2 minutes</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>le message « %1 »</translation>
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
        <translation>Utilisation : quorvel-ctl COMMANDE [ARGUMENTS]

Pilote le réveil Quorvel en cours d&apos;exécution.

Commandes :
  list [--json]                   affiche les alarmes et quand l&apos;ordinateur se réveillera pour
                                  la prochaine (--json : pour les scripts)
  add once DATE-HEURE [MESSAGE]   une alarme unique, p. ex. add once 2026-12-24T07:30 &quot;Cadeaux&quot;
  add in DÉLAI [MESSAGE]          une alarme unique après un délai : 25m, 1h30m, 90s, 2d
  add daily HEURE [--days JOURS] [MESSAGE]
                                  p. ex. add daily 07:00 --days mon-fri &quot;Debout&quot;
                                  JOURS : mon-fri, sat,sun, mon,wed,fri, all (par défaut all)
  add weekly|monthly|annualy HEURE [MESSAGE]
                                  avec --set Week=1..7 (1 = dimanche), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTE [MESSAGE]     toutes les heures à cette minute
  add every INTERVALLE [MESSAGE]  toutes les 45m, 2h, ... à partir de maintenant
    options de add :
      --sound FICHIER             joue ce fichier son
      --no-message                n&apos;affiche pas de fenêtre de message
      --disabled                  enregistre l&apos;alarme désactivée
      --auto-delete               supprime une alarme unique dès qu&apos;elle a sonné
      --set CLÉ=VALEUR            toute clé du fichier d&apos;alarmes, p. ex. --set SoundTimes=3
  enable ID | disable ID          active ou désactive une alarme
  delete ID                       supprime une alarme
  skip ID [NOMBRE]                saute la prochaine fois d&apos;une alarme répétée (ou NOMBRE fois)
  unskip ID                       annule le saut : la première fois sautée encore à venir sonne
  history [--json] [--since DATE] les alarmes arrivées à échéance et comment chacune s&apos;est terminée
                                  (DATE : 2026-03-01 ou 2026-03-01T08:00)
  snooze [MINUTES]                rappelle plus tard l&apos;alarme qui sonne (par défaut 5 minutes)
  dismiss                         ferme la fenêtre de l&apos;alarme qui sonne, comme son bouton OK
  stop                            arrête le son de l&apos;alarme
  show                            affiche la fenêtre principale
  calendar                        affiche le calendrier
  sync                            règle l&apos;horloge sur un serveur de temps maintenant
  --help                          ce texte

Les heures sont des heures locales ISO 8601, sauf si elles indiquent un décalage. En cas
d&apos;erreur, le code de sortie est 1 ; 2 signifie que Quorvel n&apos;est pas lancé.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip attend un identifiant d&apos;alarme, tel que list l&apos;affiche, et au plus un nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>« %1 » n&apos;est pas un nombre de fois entre 1 et %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>« %1 » n&apos;est pas une date comme 2026-03-01 ou 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history n&apos;accepte que --json et --since DATE</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Alarme %1 sautée, prévue ensuite le %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>L&apos;alarme %1 n&apos;est plus sautée, prévue le %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>PRÉVUE</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>ISSUE</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>utilisation : quorvel-sntp HÔTE[:PORT]
  HÔTE est un nom ou une adresse ; une adresse IPv6 avec un port s&apos;écrit [ADRESSE]:PORT
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Impossible de supprimer %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>le dossier de configuration %1 n&apos;existe pas&#x202f;; l&apos;entrée de démarrage à la connexion n&apos;est pas écrite</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1&#x202f;: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Impossible de restaurer %1 depuis %2&#x202f;: le fichier dépasserait %3</translation>
    </message>
</context>
<context>
    <name>qv::BoundedFile</name>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>le fichier dépasse %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d&apos;écrire dans %1&#x202f;: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>le fichier est illisible</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 n&apos;est pas lu&#x202f;: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Impossible d&apos;écrire dans %1&#x202f;: le fichier dépasserait %2</translation>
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
        <translation>Rappel dans %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermée</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Fermée par Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Répondue par un script</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Sans fenêtre de message</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Sautée</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel n&apos;était pas lancé</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Ordinateur en veille</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, en retard</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Échec de SetMasterMuteValue, erreur du système multimédia #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Impossible de lire le fichier son «&#x202f;%1&#x202f;»&#x202f;: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Son indisponible&#x202f;: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Le son n&apos;a pas pu être lu&#x202f;: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>aucune sortie audio trouvée (le serveur de son est-il lancé&#x202f;?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Carillon</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Ne pas oublier&#x202f;: </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>L&apos;heure choisie pour cette alarme est déjà passée. Veuillez vérifier vos réglages.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>La fin de la plage d&apos;activité précède son début. Veuillez vérifier vos réglages.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Veuillez choisir un jour de la semaine</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Heure incorrecte</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n sauté)</numerusform>
            <numerusform>%1 (%n sautés)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 sauté)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Supprimer l&apos;alarme «&#x202f;%1&#x202f;»&#x202f;?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Message d&apos;alarme</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Sauter la prochaine fois</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Annuler le saut</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>« %1 » ne sonne qu&apos;une fois : il n&apos;y a pas de fois suivante à sauter.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>« %1 » n&apos;a pas de prochaine fois à sauter.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>Il n&apos;y a pas d&apos;alarme %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Aucune alarme n&apos;est affichée</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Les minutes doivent être comprises entre 1 et %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>La fenêtre d&apos;alarme affiche plusieurs alarmes ou un essai ; il n&apos;y a pas d&apos;alarme unique à rappeler</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>La fenêtre principale n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Le calendrier n&apos;est pas disponible dans cette version de Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>La synchronisation de l&apos;heure n&apos;est pas disponible dans cette version de Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>L&apos;horloge n&apos;a pas été réglée : %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>L&apos;horloge est déjà en cours de synchronisation ; réessayez dans un instant</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>L&apos;alarme %1 a été supprimée après avoir sonné ; il n&apos;y a pas d&apos;alarme à rappeler</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>L&apos;alarme %1 ne sonne qu&apos;une fois ; il n&apos;y a pas de fois suivante à sauter</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>L&apos;alarme %1 n&apos;a pas de prochaine fois à sauter</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>L&apos;alarme %1 n&apos;a pas de fois sautée</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Le nombre doit être compris entre 1 et %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>« %1 » n&apos;est ni une date ni une date et heure ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>L&apos;historique n&apos;est pas disponible</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L&apos;historique ne peut pas être lu : %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Un rappel de l&apos;alarme %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Affichée : %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Son lancé : %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prévue</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Issue</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>nom d&apos;hôte non valide</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>aucune adresse trouvée</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>le socket n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>le datagramme est parti incomplet</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>pas de réponse de %1 en %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>nom de serveur inconnu %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>envoi à %1 impossible&#x202f;: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>aucun moyen de régler l&apos;horloge</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>non réglée&#x202f;: heure réseau automatique activée</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>le système n&apos;a pas réglé l&apos;horloge</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>l&apos;horloge du serveur n&apos;est pas synchronisée (indicateur de saut 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>la réponse ne contient pas d&apos;heure d&apos;émission</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>le serveur indique la strate %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>pas de crochet fermant dans «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>texte inattendu après «&#x202f;]&#x202f;» dans «&#x202f;%1&#x202f;»</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>aucun serveur indiqué</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas un nom d&apos;hôte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>«&#x202f;%1&#x202f;» n&apos;est pas un numéro de port</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Rappel&#x202f;: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Horloge de bureau &gt; Thème actuel&#x202f;: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Non utilisé&#x202f;: c&apos;est le thème du même nom dans %2 qui est affiché</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Il n&apos;y a pas de dossier personnel où ranger vos thèmes.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Impossible de créer le dossier %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>refusé&#x202f;: l&apos;heure réseau automatique est activée</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>pas d&apos;autorisation pour régler l&apos;horloge</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>le système n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>réglage de l&apos;horloge non permis</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Dernier réglage réussi de l&apos;heure locale&#x202f;: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Interrogation de %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Heure locale réglée</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Heure atomique non reçue</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Relancez Quorvel depuis le menu des applications pour ouvrir cette fenêtre.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>autorisation requise — voir README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>aucune horloge de réveil disponible</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>utilitaire de réveil non installé</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>utilitaire de réveil arrêté</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Volume&#x202f;: 100&#x202f;% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dans</translation>
    </message>
    <message>
        <source>At</source>
        <translation>À</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Ouvrir programme/document</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volume&#x202f;: %1&#x202f;%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Fondu en entrée&#x202f;: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Activer cette alarme</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Par heure</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Par jour</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Par mois</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Par an</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Périodique</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>À&#x202f;:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cycle&#x202f;:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minute(s)</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>minutes après chaque heure</translation>
    </message>
    <message>
        <source>on</source>
        <translation>le</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>dd MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Suppression automatique</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Choisissez les jours où l&apos;alarme doit sonner&#x202f;: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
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
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>every</source>
        <translation>chaque</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>le</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>de chaque mois</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>le</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>L&apos;alarme n&apos;est active que
pendant cette plage horaire</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>De&#x202f;:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>À&#x202f;:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Afficher le message</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Jouer le son</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Son&#x202f;:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Choisissez le fichier son</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Réglages du son</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Répétitions</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Jusqu&apos;à fermeture du message</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Carillon (selon l&apos;heure)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pause entre les sons&#x202f;:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Volume personnalisé</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Fondu en entrée&#x202f;: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Actions</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Programme ou document</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Fichier (*.exe, *.mp3, *.m3u, *.avi, etc.)&#x202f;:</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Arguments&#x202f;:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Fenêtre&#x202f;:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Agrandie</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Réduite</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Redémarrer l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Mettre en veille prolongée</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Changer d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Éteindre l&apos;écran</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Forcer la fermeture des programmes</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Aller à aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>La semaine commence le dimanche</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>La semaine commence le lundi</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Non utilisé&#x202f;: c&apos;est le thème du même nom dans %2 qui est affiché</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Fichier&#x202f;: %1 introuvable</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier&#x202f;: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> dépasse %1 × %1 pixels</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> n&apos;est pas une image</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Alarme manquée&#x202f;!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Sauvegarder les données</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Restaurer les données</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Fichier de sauvegarde non valide.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Régler sur l&apos;horloge atomique…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Régler dans les paramètres…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Pour tous les utilisateurs</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Fenêtre principale…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Heure atomique</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Horloge de bureau</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Paramètres date/heure</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Heure / temps d&apos;activité</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Temps d&apos;activité (5 s)</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Thème au hasard</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Afficher le calendrier</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / Heure</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/Heure</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Séparateur clignotant</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Clic sur l&apos;horloge</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Heure / activité</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Fuseau horaire oui/non</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Menu rapide</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Lancer à la connexion</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Réveiller l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Zéro initial</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Afficher le jour</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Nom du jour</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>N° de semaine</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Temps d&apos;activité</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Afficher le fuseau</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Préfixe&#x202f;:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Saisissez un préfixe (par exemple&#x202f;: LONDRES, MOSCOU, NEW YORK ou PARIS)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Choisissez le fuseau horaire&#x202f;:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Heure locale&#x202f;:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Serveur&#x202f;:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Écart&#x202f;:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Interroger</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Régler</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Le système synchronise cette horloge automatiquement.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Paramètres</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#x202f;:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Intervalle de réglage&#x202f;:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Activer les alarmes</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Choisir un thème</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Fond transparent</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Fond 1&#x202f;:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Fond 2&#x202f;:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Direction&#x202f;:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>En creux</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>En relief</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Style Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Plus de thèmes</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Un réveil pour la zone de notification.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDRES, MOSCOU, NEW YORK ou PARIS</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Toutes les alarmes</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>L&apos;historique ne peut pas être lu : %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n ligne endommagée du fichier d&apos;historique a été ignorée.</numerusform>
            <numerusform>%n lignes endommagées du fichier d&apos;historique ont été ignorées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Une alarme sonne</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Message d&apos;alarme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Modifier l&apos;alarme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Ne pas oublier</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Supprimer l&apos;alarme «&#x202f;%1&#x202f;»&#x202f;?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Reporter</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Veuillez d&apos;abord fermer la fenêtre de modification de l&apos;alarme.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Horloge Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Afficher Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Nouvelle alarme…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Régler l&apos;heure…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Menu rapide</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Afficher le jour</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Heure / temps d&apos;activité</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Temps d&apos;activité (5 secondes)</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Afficher/masquer le fuseau</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Thème au hasard</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fond transparent</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Masquer l&apos;horloge de bureau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 est géré par Quorvel et ne peut pas être défini</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Clé « %1 » inconnue</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 est indiqué deux fois</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 doit être du texte</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 doit être un nombre entier</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 doit être compris entre %2 et %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 doit valoir true ou false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime « %1 » n&apos;est pas une durée ISO 8601 comme PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime « %1 » n&apos;est pas une date et heure ISO 8601 comme 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 « %2 » n&apos;est pas une heure ISO 8601 comme 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 ne s&apos;applique pas aux alarmes de type %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Type « %1 » inconnu ; valeurs possibles : %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>ShutDown « %1 » inconnu ; valeurs possibles : %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop et SoundChimes ne peuvent pas être définis tous les deux</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn et ShutdownEn ne peuvent pas être définis tous les deux</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks doit compter sept caractères 0 ou 1, en commençant par dimanche, comme 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>Le jour %1 n&apos;existe pas dans le mois %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 contient un caractère de contrôle (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 est trop long (%2 caractères au plus sont conservés)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 « %2 » est hors limites : une heure va de 00:00 à 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime « %1 » est hors des années %2 à %3 en heure locale</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime « %1 » est trop loin : un délai est d&apos;au plus %2 jours (100 ans)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 contient un séparateur de ligne (U+%2)</translation>
    </message>
</context>
</TS>
