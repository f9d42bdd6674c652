<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periódico</translation>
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
        <translation>add: informe o tipo de alarme (veja --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days requer os dias, como mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound requer um arquivo de som</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set requer CHAVE=VALOR</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opção desconhecida: %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days vale só para alarmes diários</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once requer data e hora, como 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in requer um prazo, como 25m ou 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>“%1” não é um prazo como 25m, 1h30m ou 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 requer uma hora do dia, como 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>“%1” não são dias como mon-fri ou sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly requer o minuto após a hora cheia, como 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every requer um intervalo, como 45m ou 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>“%1” não é um intervalo de minutos inteiros como 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Tipo de alarme desconhecido “%1” (veja --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>O Quorvel não está em execução.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>O Quorvel não está em execução (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Inicie-o pelo menu de aplicativos ou com: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list aceita apenas --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 requer um ID de alarme, como list o mostra</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze aceita no máximo um argumento: os minutos</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>“%1” não é um número de minutos</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>comando desconhecido “%1” (veja --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 não aceita argumentos</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>sem barramento de sessão</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Alarme %1 adicionado
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Alarme %1 adicionado, previsto para %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>o relógio não foi ajustado</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>O relógio foi ajustado
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ATIVO</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TIPO</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>PRÓXIMO</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>LEMBRETE</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MENSAGEM</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>sim</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>não</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Acorda o computador em %1 para o alarme %2, previsto para %3</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 conflita com %2: ambos definem %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>“%1” está longe demais: um alarme pode estar no máximo a %2 dias (100 anos)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>“%1” é longo demais: um intervalo tem no máximo %2 minutos</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>a mensagem “%1”</translation>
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

Controla o despertador Quorvel em execução.

Comandos:
  list [--json]                   mostra os alarmes e quando o computador acorda para o
                                  próximo (--json: para scripts)
  add once DATA-HORA [MENSAGEM]   um alarme único, p. ex. add once 2026-12-24T07:30 &quot;Presentes&quot;
  add in PRAZO [MENSAGEM]         um alarme único após um prazo: 25m, 1h30m, 90s, 2d
  add daily HORA [--days DIAS] [MENSAGEM]
                                  p. ex. add daily 07:00 --days mon-fri &quot;Levantar&quot;
                                  DIAS: mon-fri, sat,sun, mon,wed,fri, all (padrão: all)
  add weekly|monthly|annualy HORA [MENSAGEM]
                                  com --set Week=1..7 (1 = domingo), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12
  add hourly MINUTO [MENSAGEM]    a cada hora, nesse minuto
  add every INTERVALO [MENSAGEM]  a cada 45m, 2h, ... a partir de agora
    opções de add:
      --sound ARQUIVO             toca este arquivo de som
      --no-message                não mostra a janela de mensagem
      --disabled                  salva o alarme desativado
      --auto-delete               exclui um alarme único depois que ele tocar
      --set CHAVE=VALOR           qualquer chave do arquivo de alarmes, p. ex. --set SoundTimes=3
  enable ID | disable ID          ativa ou desativa um alarme
  delete ID                       exclui um alarme
  skip ID [NÚMERO]                pula a próxima vez de um alarme repetido (ou NÚMERO vezes)
  unskip ID                       desfaz o pulo: toca a primeira vez pulada que ainda está por vir
  history [--json] [--since DATA] os alarmes que venceram e como cada um terminou
                                  (DATA: 2026-03-01 ou 2026-03-01T08:00)
  snooze [MINUTOS]                adia o alarme que está tocando (padrão: 5 minutos)
  dismiss                         fecha a janela do alarme que está tocando, como o botão OK dela
  stop                            para o som do alarme
  show                            mostra a janela principal
  calendar                        mostra o calendário
  sync                            ajusta o relógio agora por um servidor de horário
  --help                          este texto

Os horários são horas locais no formato ISO 8601, a menos que tragam um deslocamento de UTC.
Em caso de erro, o código de saída é 1; 2 significa que o Quorvel não está em execução.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip requer um ID de alarme, como list o mostra, e no máximo um número</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>“%1” não é um número de vezes entre 1 e %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>“%1” não é uma data como 2026-03-01 ou 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history aceita apenas --json e --since DATA</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Alarme %1 pulado, previsto agora para %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>O alarme %1 não é mais pulado, previsto para %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>PREVISTO</translation>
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
        <translation>uso: quorvel-sntp HOST[:PORTA]
  HOST é um nome ou um endereço; um endereço IPv6 com porta é escrito [ENDEREÇO]:PORTA
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ocorreu um erro desconhecido.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>Não foi possível remover %1: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>a pasta de configuração %1 não existe; a entrada de login não foi gravada</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Não foi possível criar a pasta %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Não foi possível gravar em %1: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Não foi possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>Não foi possível restaurar %1 de %2: o arquivo ficaria maior que %3</translation>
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
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>o arquivo é maior que %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Não foi possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>o arquivo não pode ser lido</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 não foi lido: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>Não foi possível gravar em %1: o arquivo ficaria maior que %2</translation>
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
        <translation>Lembrete em %1</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fechado</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Fechado pelo Quorvel</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Respondido por um script</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Sem janela de mensagem</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Pulado</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>O Quorvel não estava em execução</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Computador suspenso</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, atrasado</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>Falha em SetMasterMuteValue, erro do sistema multimídia #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>Não foi possível tocar o arquivo de som “%1”: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Som indisponível: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Não foi possível tocar o som: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>nenhuma saída de som encontrada (o servidor de som está em execução?)</translation>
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
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Badaladas</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Não se esqueça de </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>O horário definido para este alarme já passou. Verifique suas configurações.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>O fim do período ativo é anterior ao início. Verifique suas configurações.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Selecione um dia da semana</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Hora inválida</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n pulado)</numerusform>
            <numerusform>%1 (%n pulados)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 pulado)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Excluir o alarme “%1”?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mensagem do alarme</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Pular a próxima vez</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Desfazer o pulo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>“%1” toca só uma vez: não há próxima vez para pular.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>“%1” não tem próxima vez para pular.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>O alarme %1 não existe</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Nenhum alarme está sendo mostrado</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Os minutos devem estar entre 1 e %1</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>A janela de alarme mostra mais de um alarme ou um teste; não há um único alarme para lembrar de novo</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>A janela principal não está disponível</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>O calendário não está disponível nesta versão do Quorvel</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>A sincronização da hora não está disponível nesta versão do Quorvel</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>O relógio não foi ajustado: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>O relógio já está sendo sincronizado; tente de novo em instantes</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>O alarme %1 foi excluído depois de tocar; não há alarme para lembrar de novo</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>O alarme %1 toca só uma vez; não há próxima vez para pular</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>O alarme %1 não tem próxima vez para pular</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>O alarme %1 não tem nenhuma vez pulada</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>O número deve estar entre 1 e %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>“%1” não é uma data nem uma data e hora ISO 8601</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>O histórico não está disponível</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Um lembrete do alarme %1</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Mostrado: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Som iniciado: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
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
        <translation>nome de host inválido</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>nenhum endereço encontrado</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>o socket não está aberto</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>o datagrama foi enviado incompleto</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>sem resposta de %1 em %2 s</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>nome de servidor desconhecido %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>não foi possível enviar para %1: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>não há como ajustar o relógio</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>não ajustado: hora automática da rede ativada</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>o sistema não ajustou o relógio</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>o relógio do servidor não está sincronizado (indicador LI 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>a resposta não traz a hora de envio</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>o servidor informa o estrato %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>falta o colchete de fechamento em “%1”</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>texto inesperado após “]” em “%1”</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>nenhum servidor informado</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>“%1” não é um nome de host</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>“%1” não é um número de porta</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Lembrar de novo: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Relógio na tela &gt; Tema atual: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Não usado: é mostrado o tema de mesmo nome em %2</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Não há uma pasta pessoal para guardar seus temas.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>recusado: a hora automática da rede está ativada</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>sem autorização para ajustar o relógio</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>o sistema não respondeu a tempo</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>não é permitido ajustar o relógio</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Último ajuste da hora local: %1</translation>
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
        <translation>1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>Consultando %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Hora local ajustada com sucesso</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Falha ao obter a hora atômica</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Inicie o Quorvel de novo pelo menu de aplicativos para abrir esta janela.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>requer permissão — veja o README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>nenhum relógio acorda o computador</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>auxiliar de despertar não instalado</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>auxiliar de despertar parou</translation>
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
        <translation>Som</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Volume: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Daqui a</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Às</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Abrir programa ou documento</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volume: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Aumento gradual: %1 s</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Ativar este alarme</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diário</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Periódico</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>A cada:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>minuto(s)</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>minutos após a hora cheia</translation>
    </message>
    <message>
        <source>on</source>
        <translation>em</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>dd &apos;de&apos; MMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Excluir automaticamente</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Selecione os dias em que o alarme deve tocar: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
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
        <translation>no dia</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>do mês</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>no dia</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>O alarme deve ficar ativo somente
neste intervalo</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>De:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Até:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Mostrar a mensagem</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Tocar o som</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Selecione o arquivo de som</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Configurações de som</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Repetições</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Até fechar a mensagem</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Badaladas conforme a hora</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Pausa entre toques:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Usar volume próprio</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Aumento gradual: 0 s</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Ações</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Programa ou documento</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Arquivo (*.exe, *.mp3, *.m3u, *.avi etc.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parâmetros:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Janela:</translation>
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
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Reiniciar o computador</translation>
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
        <translation>Trocar usuário</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Desligar o monitor</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Fechar programas imediatamente</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Ir para hoje</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Semana começa no domingo</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Semana começa na segunda-feira</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Não usado: é mostrado o tema de mesmo nome em %2</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Arquivo: %1 não encontrado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Arquivo: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> é maior que %1 × %1 pixels</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> não é uma imagem</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Alarme perdido!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Fazer backup</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Restaurar backup</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Arquivo de backup inválido.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Ajustar por servidores de horário…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Ajustar nas configurações do sistema…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Para todos os usuários</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Janela principal…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Novo alarme</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Relógio atômico</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Relógio na tela</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Configurar data/hora</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Janela principal</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Mostrar hora/tempo ativo</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Tempo ativo por 5 s</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Tema aleatório</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Mostrar calendário</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Data / Hora</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/Hora</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Dois-pontos piscante</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Ao clicar no relógio</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Hora/tempo ativo</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Mostrar/ocultar fuso</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Menu rápido</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Iniciar ao fazer login</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Acordar o computador para alarmes</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar segundos</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostrar data</translation>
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
        <translation>Zero à esquerda</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Mostrar dia da semana</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Nome do dia</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Nº da semana</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Mostrar tempo ativo</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Mostrar fuso horário</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Prefixo:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Digite o prefixo (exemplo: LONDRES, MOSCOU, NOVA YORK ou PARIS)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Selecione o fuso horário:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Hora local:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>No servidor:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferença:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Obter hora</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>O sistema mantém este relógio sincronizado automaticamente.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Configurações</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Ajustar a hora a cada:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Ativar alarmes</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Selecionar tema</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Fundo transparente</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradê</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Fundo 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Fundo 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Direção:</translation>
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
        <translation>Borda</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Rebaixada</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Elevada</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Estilo Longhorn</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Mais temas</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Um despertador para a área de notificação.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDRES, MOSCOU, NOVA YORK ou PARIS</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Todos os alarmes</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Não é possível ler o histórico: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>%n linha danificada do arquivo de histórico foi ignorada.</numerusform>
            <numerusform>%n linhas danificadas do arquivo de histórico foram ignoradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Um alarme está tocando</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Mensagem do alarme</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Editar alarme</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Não se esqueça</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>Excluir o alarme “%1”?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Feche primeiro a janela de edição do alarme.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Relógio do Quorvel</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Mostrar o Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Novo alarme…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Ajustar hora…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Menu rápido</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostrar data</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Mostrar dia da semana</translation>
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
        <translation>Hora / tempo ativo</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Tempo ativo por 5 segundos</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Mostrar/ocultar fuso horário</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Tema aleatório</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Fundo transparente</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Ocultar o relógio na tela</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 é mantido pelo Quorvel e não pode ser definido</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Chave desconhecida “%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 foi informado duas vezes</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 deve ser um texto</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 deve ser um número inteiro</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 deve estar entre %2 e %3</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 deve ser true ou false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime “%1” não é uma duração ISO 8601 como PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime “%1” não é uma data e hora ISO 8601 como 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 “%2” não é uma hora do dia ISO 8601 como 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 não se aplica a alarmes do tipo %2</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Valor desconhecido para Type: “%1”; os possíveis são %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Valor desconhecido para ShutDown: “%1”; os possíveis são %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop e SoundChimes não podem ser definidos juntos</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn e ShutdownEn não podem ser definidos juntos</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks deve ter sete caracteres 0 ou 1, começando pelo domingo, como 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>O dia %1 não existe no mês %2</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 contém um caractere de controle (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 é longo demais (no máximo %2 caracteres são mantidos)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 “%2” está fora do intervalo: uma hora do dia vai de 00:00 a 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime “%1” fica fora dos anos %2 a %3 no horário local</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime “%1” está longe demais: um prazo é de no máximo %2 dias (100 anos)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 contém um separador de linha (U+%2)</translation>
    </message>
</context>
</TS>
