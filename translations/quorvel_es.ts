<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periódica</translation>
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
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: indique el tipo de alarma (consulte --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days necesita los días, por ejemplo mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound necesita un archivo de sonido</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set necesita CLAVE=VALOR</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opción desconocida %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days solo sirve para alarmas diarias (daily)</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once necesita una fecha y una hora, por ejemplo 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in necesita un plazo, por ejemplo 25m o 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>«%1» no es un plazo como 25m, 1h30m o 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 necesita una hora del día, por ejemplo 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>«%1» no son días como mon-fri o sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly necesita el minuto después de cada hora, por ejemplo 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every necesita un intervalo, por ejemplo 45m o 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>«%1» no es un intervalo de minutos enteros como 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Tipo de alarma desconocido «%1» (consulte --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel no se está ejecutando.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel no se está ejecutando (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Inícielo desde el menú de aplicaciones o con: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list solo admite --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 necesita un identificador de alarma, tal como lo muestra list</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze admite como máximo un argumento: los minutos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>«%1» no es un número de minutos</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>comando desconocido «%1» (consulte --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 no admite argumentos</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Alarma %1 añadida
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Alarma %1 añadida, prevista para el %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>no se ajustó el reloj</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Se ajustó el reloj
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ACTIVA</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>PRÓXIMA</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>RECORDATORIO</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAJE</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>no</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>El equipo se reactivará el %1 para la alarma %2, prevista para el %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 entra en conflicto con %2: ambos establecen %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>«%1» está demasiado lejos: una alarma puede estar como máximo a %2 días (100 años)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>«%1» es demasiado largo: un intervalo es de %2 minutos como máximo</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>el mensaje «%1»</translation>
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
        <translation>Uso: quorvel-ctl COMANDO [ARGUMENTOS]

Controla el despertador Quorvel en ejecución.

Comandos:
  list [--json]                   muestra las alarmas y cuándo se reactivará el equipo para
                                  la próxima (--json: para scripts)
  add once FECHA-HORA [MENSAJE]   una alarma única, p. ej. add once 2026-12-24T07:30 &quot;Regalos&quot;
  add in PLAZO [MENSAJE]          una alarma única tras un plazo: 25m, 1h30m, 90s, 2d
  add daily HORA [--days DÍAS] [MENSAJE]
                                  p. ej. add daily 07:00 --days mon-fri &quot;Levantarse&quot;
                                  DÍAS: mon-fri, sat,sun, mon,wed,fri, all (por defecto all)
  add weekly|monthly|annualy HORA [MENSAJE]
                                  con --set Week=1..7 (1 = domingo), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTO [MENSAJE]     cada hora en ese minuto
  add every INTERVALO [MENSAJE]   cada 45m, 2h, ... a partir de ahora
    opciones de add:
      --sound ARCHIVO             reproduce este archivo de sonido
      --no-message                no muestra ninguna ventana de mensaje
      --disabled                  guarda la alarma desactivada
      --auto-delete               elimina una alarma única en cuanto haya sonado
      --set CLAVE=VALOR           cualquier clave del archivo de alarmas,
                                  p. ej. --set SoundTimes=3
  enable ID | disable ID          activa o desactiva una alarma
  delete ID                       elimina una alarma
  skip ID [NÚMERO]                omite la próxima vez de una alarma repetitiva (o NÚMERO veces)
  unskip ID                       deshace la omisión: suena la primera vez omitida que aún no ha llegado
  history [--json] [--since FECHA]
                                  las alarmas que vencieron y cómo terminó cada una
                                  (FECHA: 2026-03-01 o 2026-03-01T08:00)
  snooze [MINUTOS]                pospone la alarma que está sonando (por defecto 5 minutos)
  dismiss                         cierra la ventana de la alarma que está sonando, como hace
                                  su botón Aceptar
  stop                            detiene el sonido de la alarma
  show                            muestra la ventana principal
  calendar                        muestra el calendario
  sync                            ajusta ahora el reloj con un servidor horario
  --help                          este texto

Las horas son horas locales ISO 8601, salvo que lleven un desfase. Si hay un error, el estado
de salida es 1; el estado 2 significa que Quorvel no se está ejecutando.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip necesita un identificador de alarma, tal como lo muestra list, y como máximo un número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>«%1» no es un número de veces entre 1 y %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>«%1» no es una fecha como 2026-03-01 o 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history solo admite --json y --since FECHA</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Alarma %1 omitida, prevista ahora para %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>La alarma %1 ya no se omite, prevista para %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>PREVISTA</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>RESULTADO</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>uso: quorvel-sntp HOST[:PUERTO]
  HOST es un nombre o una dirección; una dirección IPv6 con puerto se escribe [DIRECCIÓN]:PUERTO
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>No se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>la carpeta de configuración %1 no existe; no se escribe la entrada de inicio de sesión</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>No se puede restaurar %1 desde %2: el archivo superaría %3</translation>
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
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>el archivo supera %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>no se puede leer el archivo</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 no se lee: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>No se puede escribir en %1: el archivo superaría %2</translation>
    </message>
</context>
<context>
    <name>qv::RingEnd</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Remind in %1</source>
        <translation>Recordatorio en %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Cerrada por Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Respondida por un script</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Sin ventana de mensaje</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel no se estaba ejecutando</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Equipo en suspensión</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, con retraso</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Fallo de SetMasterMuteValue, error del sistema multimedia #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>No se puede reproducir el archivo de sonido «%1»: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>El sonido no está disponible: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>No se pudo reproducir el sonido: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>no se encontró ninguna salida de sonido (¿está en marcha el servidor de sonido?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Campanadas</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>No olvidar: </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>La hora configurada para esta alarma ya ha pasado. Compruebe la configuración.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>El final del periodo de actividad es anterior a su inicio. Compruebe la configuración.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Seleccione un día de la semana</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Hora incorrecta</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n omitido)</numerusform>
            <numerusform>%1 (%n omitidos)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 omitido)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Nueva</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>¿Eliminar la alarma «%1»?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mensaje de alarma</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Omitir la próxima vez</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Deshacer la omisión</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>«%1» suena solo una vez: no hay una próxima vez que omitir.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>«%1» no tiene una próxima vez que omitir.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>No existe la alarma %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>No se está mostrando ninguna alarma</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Los minutos deben estar entre 1 y %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>La ventana de alarma muestra varias alarmas o una prueba; no hay una única alarma que posponer</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>La ventana principal no está disponible</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>El calendario no está disponible en esta versión de Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>La sincronización horaria no está disponible en esta versión de Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>No se ajustó el reloj: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>El reloj ya se está sincronizando; inténtelo de nuevo en un momento</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>La alarma %1 se eliminó después de sonar; no hay ninguna alarma que posponer</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>La alarma %1 suena solo una vez; no hay una próxima vez que omitir</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>La alarma %1 no tiene una próxima vez que omitir</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>La alarma %1 no tiene ninguna vez omitida</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>El número debe estar entre 1 y %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>«%1» no es una fecha ni una fecha y hora ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>El historial no está disponible</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Un recordatorio de la alarma %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Mostrada: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Sonido iniciado: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Prevista</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>nombre de host no válido</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>no se encontró ninguna dirección</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>el socket no está abierto</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>el datagrama se envió incompleto</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>sin respuesta de %1 en %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>nombre de servidor desconocido %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>no se puede enviar a %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>no hay forma de ajustar el reloj</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>sin ajustar: hora de red automática activada</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>el sistema no ajustó el reloj</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>el reloj del servidor no está sincronizado (indicador de salto 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>la respuesta no incluye la hora de transmisión</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>el servidor indica el estrato %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>falta el corchete de cierre en «%1»</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>texto inesperado tras «]» en «%1»</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>no se indicó ningún servidor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>«%1» no es un nombre de host</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>«%1» no es un número de puerto</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Recordatorio: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Reloj de escritorio &gt; Tema actual: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
No se usa: se muestra el tema del mismo nombre en %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>No hay ninguna carpeta personal donde guardar sus temas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>rechazado: la hora de red automática está activada</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>sin autorización para ajustar el reloj</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>el sistema no respondió a tiempo</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>no se permite ajustar el reloj</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Último ajuste correcto de la hora local: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Consultando %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Hora local ajustada</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>No se obtuvo la hora atómica</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Vuelva a iniciar Quorvel desde el menú de aplicaciones para abrir esta ventana.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>requiere permiso — véase README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>ningún reloj puede reactivar el equipo</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>auxiliar de reactivación no instalado</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>auxiliar de reactivación detenido</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Volumen: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dentro de</translation>
    </message>
    <message>
        <source>At</source>
        <translation>A las</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Abrir programa o documento</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volumen: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Fundido de entrada: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Activar esta alarma</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diaria</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periódica</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Cada:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto(s)</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>minutos tras cada hora</translation>
    </message>
    <message>
        <source>on</source>
        <translation>el</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>d MMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Eliminar automáticamente</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Seleccione los días en que debe sonar la alarma: </translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>every</source>
        <translation>cada</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>el día</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>de cada mes</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>el</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>La alarma solo estará activa
en esta franja horaria</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Mostrar el mensaje</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Reproducir el sonido</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Seleccione el archivo de sonido</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Configuración del sonido</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Repeticiones</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Hasta cerrar el mensaje</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Campanadas (según la hora)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pausa entre sonidos:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Volumen personalizado</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Fundido de entrada: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Acciones</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Programa o documento</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Archivo (*.exe, *.mp3, *.m3u, *.avi, etc.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parámetros:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Ventana:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximizada</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimizada</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Apagar el equipo</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Reiniciar el equipo</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hibernar</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Cambiar de usuario</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Apagar la pantalla</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Forzar el cierre de los programas</translation>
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
        <translation>Ir a hoy</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>La semana empieza el domingo</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>La semana empieza el lunes</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
No se usa: se muestra el tema del mismo nombre en %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Archivo: %1 no encontrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Archivo: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> supera %1 × %1 píxeles</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> no es una imagen</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>¡Alarma perdida!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Restaurar copia</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>El archivo de copia de seguridad no es válido.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Ajustar con reloj atómico…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Ajustar en la configuración…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte técnico</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Para todos los usuarios</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Ventana principal…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nueva alarma</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Hora atómica</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Reloj de escritorio</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Hora / tiempo activo</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Tiempo activo (5 s)</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Tema aleatorio</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar calendario</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / Hora</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/Hora</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Separador parpadeante</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Al hacer clic en el reloj</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Hora / tiempo activo</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Mostrar/ocultar zona</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Menú rápido</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Abrir al iniciar sesión</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Reactivar el equipo para alarmas</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostrar fecha</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Cero inicial</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Mostrar día de la semana</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>N.º de semana</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Tiempo activo del sistema</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Mostrar zona horaria</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefijo:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Escriba un prefijo (por ejemplo: LONDRES, MOSCÚ, NUEVA YORK o PARÍS)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Seleccione la zona horaria:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Hora servidor:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>El sistema mantiene este reloj sincronizado automáticamente.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Configuración</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Ajustar la hora cada:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Activar alarmas</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Seleccionar tema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Fondo transparente</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Fondo 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Fondo 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Dirección:</translation>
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
        <translation>Bordes</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Hundido</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>En relieve</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Estilo Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Más temas</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Un despertador para el área de notificación.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDRES, MOSCÚ, NUEVA YORK o PARÍS</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Todas las alarmas</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>No se puede leer el historial: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>Se descartó %n línea dañada del archivo de historial.</numerusform>
            <numerusform>Se descartaron %n líneas dañadas del archivo de historial.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Una alarma está sonando</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mensaje de alarma</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Editar alarma</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>No olvidar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>¿Eliminar la alarma «%1»?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Cierre primero la ventana de edición de la alarma.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Reloj de Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Mostrar Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Nueva alarma…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Ajustar la hora…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Menú rápido</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostrar fecha</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Mostrar día de la semana</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Hora / tiempo activo</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Tiempo activo durante 5 s</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Mostrar/ocultar zona horaria</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Tema aleatorio</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fondo transparente</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Ocultar el reloj de escritorio</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 lo gestiona Quorvel y no se puede establecer</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Clave desconocida «%1»</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 se indica dos veces</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 debe ser un texto</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 debe ser un número entero</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 debe estar entre %2 y %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 debe ser true o false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime «%1» no es una duración ISO 8601 como PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime «%1» no es una fecha y hora ISO 8601 como 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 «%2» no es una hora del día ISO 8601 como 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 no se aplica a las alarmas de tipo %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Type «%1» desconocido; valores posibles: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>ShutDown «%1» desconocido; valores posibles: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop y SoundChimes no pueden establecerse a la vez</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn y ShutdownEn no pueden establecerse a la vez</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks debe tener siete caracteres 0 o 1, empezando por el domingo, como 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>El día %1 no existe en el mes %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 contiene un carácter de control (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 es demasiado largo (se conservan como máximo %2 caracteres)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 «%2» está fuera de rango: una hora del día va de 00:00 a 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime «%1» queda fuera de los años %2 a %3 en hora local</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime «%1» está demasiado lejos: un plazo es de %2 días (100 años) como máximo</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 contiene un separador de línea (U+%2)</translation>
    </message>
</context>
</TS>
