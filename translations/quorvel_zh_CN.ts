<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>固定间隔</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: 请指定闹钟类型（参见 --help）</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days 需要指定星期，例如 mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound 需要指定一个声音文件</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set 需要 键=值</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days 仅用于每天响铃的闹钟</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once 需要指定日期和时间，例如 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in 需要指定延迟，例如 25m 或 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>“%1”不是有效的延迟，应类似 25m、1h30m 或 90s</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 需要指定时间，例如 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>“%1”不是有效的星期，应类似 mon-fri 或 sat,sun</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly 需要指定整点后的分钟数，例如 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every 需要指定间隔，例如 45m 或 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>“%1”不是以整分钟计的间隔，应类似 45m</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>未知的闹钟类型“%1”（参见 --help）</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel 未运行。</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel 未运行（%1）。</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>请从应用程序菜单启动，或使用以下命令启动：%1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list 只接受 --json</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 需要一个闹钟 ID（即 list 显示的 ID）</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze 最多只接受分钟数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>“%1”不是分钟数</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>未知命令“%1”（参见 --help）</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 不接受参数</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>没有会话总线</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>已添加闹钟 %1
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>已添加闹钟 %1，响铃时间 %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>未能校准时间</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>已校准时间
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>下次响铃</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>再次提醒</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>消息</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>是</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>否</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>将于 %1 为闹钟 %2 (响铃时间 %3) 唤醒计算机</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 与 %2 冲突：两者都设置了 %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>“%1”太远了：闹钟最多只能设在 %2 天（100 年）之后</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>“%1”太长了：间隔最多为 %2 分钟</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>消息“%1”</translation>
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
        <translation>用法: quorvel-ctl 命令 [参数]

控制正在运行的 Quorvel 闹钟。

命令:
  list [--json]                   显示闹钟列表，以及计算机为下一个闹钟唤醒的时间
                                  （--json：供脚本使用）
  add once 日期时间 [消息]        一次性闹钟，例如 add once 2026-12-24T07:30 &quot;礼物&quot;
  add in 延迟 [消息]              延迟一段时间后响铃的一次性闹钟：25m、1h30m、90s、2d
  add daily 时间 [--days 星期] [消息]
                                  例如 add daily 07:00 --days mon-fri &quot;起床&quot;
                                  星期：mon-fri、sat,sun、mon,wed,fri、all（默认为 all）
  add weekly|monthly|annualy 时间 [消息]
                                  配合 --set Week=1..7（1 = 星期日）、--set DayOfMonth=1..31、
                                  --set Day=1..31 --set Month=1..12 使用
  add hourly 分钟 [消息]          每小时在该分钟响铃
  add every 间隔 [消息]           从现在起每隔 45m、2h 等时间响铃
    add 的选项:
      --sound 文件                播放此声音文件
      --no-message                不显示消息窗口
      --disabled                  以停用状态保存闹钟
      --auto-delete               一次性闹钟响铃后将其删除
      --set 键=值                 闹钟文件中的任意键，例如 --set SoundTimes=3
  enable ID | disable ID          启用或停用闹钟
  delete ID                       删除闹钟
  skip ID [次数]                  跳过重复闹钟的下一次 (或跳过 次数 次)
  unskip ID                       撤销跳过：仍未到来的第一个被跳过的时间将响铃
  history [--json] [--since 日期] 到期的闹钟及各自的结果
                                  (日期：2026-03-01 或 2026-03-01T08:00)
  snooze [分钟数]                 让正在响铃的闹钟稍后再次提醒（默认 5 分钟）
  dismiss                         关闭正在响铃的闹钟窗口，与窗口中的“确定”按钮作用相同
  stop                            停止闹钟声音
  show                            显示主窗口
  calendar                        显示日历
  sync                            立即通过时间服务器校准时间
  --help                          显示此帮助

除非带有时区偏移，时间均为 ISO 8601 格式的本地时间。出错时退出状态为 1；
退出状态为 2 表示 Quorvel 未运行。
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip 需要一个闹钟 ID (即 list 显示的 ID)，最多再加一个次数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>“%1”不是 1 到 %2 之间的次数</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>“%1”不是有效的日期，应类似 2026-03-01 或 2026-03-01T08:00</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history 只接受 --json 和 --since 日期</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>已跳过闹钟 %1，下次响铃时间 %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>闹钟 %1 不再跳过，下次响铃时间 %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>响铃时间</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>用法: quorvel-sntp HOST[:PORT]
  HOST 为主机名或地址；带端口的 IPv6 地址写作 [ADDRESS]:PORT
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>发生未知错误。</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>配置文件夹 %1 不存在；未写入登录时启动的条目</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>无法从 %2 还原 %1：文件将大于 %3</translation>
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
        <translation>%1 字节</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>这不是普通文件</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>文件大于 %1</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>无法读取该文件</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>未读取 %1：%2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>无法写入 %1：文件将大于 %2</translation>
    </message>
</context>
<context>
    <name>qv::RingEnd</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Remind in %1</source>
        <translation>%1后再次提醒</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>已被 Quorvel 关闭</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>由脚本响应</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>无消息窗口</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>已跳过</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel 未在运行</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>计算机处于睡眠状态</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1（延迟）</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>SetMasterMuteValue 失败，多媒体系统错误 #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>无法播放声音文件“%1”：%2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>声音不可用：%1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>无法播放声音：%1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>未找到声音输出设备（声音服务器是否在运行？）</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>整点报时</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>别忘了 </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>为此闹钟设置的时间已经过去。请检查设置。</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>有效时段的结束时间早于开始时间。请检查设置。</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>请选择星期</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>时间不正确</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1（已跳过 %n 次）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1（跳过 %2）</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>测试</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>删除闹钟“%1”？</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>闹钟消息</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>跳过下一次</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>撤销跳过</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>“%1”只响一次，没有可跳过的下一次。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>“%1”没有可跳过的下一次。</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>不存在闹钟 %1</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>当前没有显示闹钟</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>分钟数必须在 1 到 %1 之间</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>闹钟窗口显示的是多个闹钟或一次测试；没有可再次提醒的单个闹钟</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>主窗口不可用</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>此版本的 Quorvel 不提供日历</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>此版本的 Quorvel 不提供时间同步</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>未能校准时间：%1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>时间已在同步中；请稍后再试</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>闹钟 %1 响铃后已被删除；没有可提醒的闹钟</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>闹钟 %1 只响一次，没有可跳过的下一次</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>闹钟 %1 没有可跳过的下一次</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>闹钟 %1 没有被跳过的时间</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>次数必须在 1 到 %1 之间</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>“%1”不是 ISO 8601 日期或日期时间</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>历史记录不可用</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>无法读取历史记录：%1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>闹钟 %1 的再次提醒</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>显示于：%1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>声音开始于：%1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>响铃时间</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>不是有效的主机名</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>未找到地址</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>套接字未打开</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>数据报未能完整发送</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>%1 在 %2 秒内没有响应</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>未知的服务器名 %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>无法发送到 %1：%2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>没有可用的方法来校准时间</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>未校准：已开启自动网络时间</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>系统未校准时间</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>服务器的时钟未同步 (闰秒指示符 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>响应中没有发送时间</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>服务器报告的层级 (stratum) 为 %1</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>“%1”中缺少右方括号</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>“%1”中“]”之后有多余的文本</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>未指定服务器</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>“%1”不是主机名</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>“%1”不是端口号</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>再次提醒：%1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>桌面时钟 &gt; 当前皮肤：%1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
未使用：将使用 %2 中的同名皮肤</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>没有可存放皮肤的主文件夹。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>被拒绝：已开启自动网络时间</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>无权校准时间</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>系统未及时响应</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>不允许校准时间</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>上次成功校准时间：%1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>正在查询服务器 %1</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>已成功校准本地时间</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>无法获取原子钟时间</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>要打开此窗口，请从应用程序菜单再次启动 Quorvel。</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>需要权限 — 参见 README</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>本机没有可唤醒计算机的时钟</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>未安装唤醒辅助程序</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>唤醒辅助程序已停止工作</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>声音</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>音量：100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>增加</translation>
    </message>
    <message>
        <source>In</source>
        <translation>从现在起</translation>
    </message>
    <message>
        <source>At</source>
        <translation>整点</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>打开程序或文档</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>音量：%1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>淡入：%1 秒</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      启用此闹钟</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>仅一次</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>每小时</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>每月</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>固定间隔</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>每隔:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>分（每小时）</translation>
    </message>
    <message>
        <source>on</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>yyyy&apos;年&apos;M&apos;月&apos;d&apos;日&apos;</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>自动删除</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>请选择闹钟在星期几响铃: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>周日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>周一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>周二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>周三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>周四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>周五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>周六</translation>
    </message>
    <message>
        <source>every</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>每月</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>日</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>每年</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>仅在以下时段内
启用闹钟</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      显示消息</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      播放声音</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>路径:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>请选择声音文件</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>声音设置</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>指定次数</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>直到关闭闹钟消息</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>报时（按小时数）</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>播放间隔:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>使用自定义音量</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>淡入：0 秒</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      操作</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>程序或文档</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>文件名 (*.exe, *.mp3, *.m3u, *.avi 等):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>参数:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>运行方式:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>常规窗口</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>关闭计算机</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>重新启动计算机</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>待机</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>休眠</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>以其他用户身份登录</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>关闭显示器</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>立即关闭所有程序</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>转到今天</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>每周从星期日开始</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>每周从星期一开始</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
未使用：将使用 %2 中的同名皮肤</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>文件：未找到 %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>文件：%1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> 大于 %1 × %1 像素</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> 不是图片</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>错过的闹钟！</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>闹钟 %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>备份数据</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>还原数据</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>无效的备份文件。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>闹钟</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>皮肤</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>通过原子钟服务器校准...</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>通过系统设置校准...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>支持</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>所有用户</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>主窗口...</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>新建闹钟</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>原子钟</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>桌面时钟</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>日期和时间设置</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>显示主窗口</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>显示时间/运行时间</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>显示运行时间 5 秒</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>随机皮肤</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>显示日历</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日期 / 时间</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日期/时间</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>时间分隔符闪烁</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>总在最前</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>单击时钟时</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>时间/运行时间</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>显示/隐藏时区</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>快捷菜单</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> 登录时启动</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> 为闹钟唤醒计算机</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>显示秒</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>显示日期</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>显示前导零</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>星期名称</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>周数</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>显示系统运行时间</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>显示时区</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>前缀:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>请输入显示在时间前面的前缀（例如：伦敦、莫斯科、纽约或巴黎）</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>请选择时区:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>本地时间:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>服务器时间:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>偏差:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>获取时间</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>系统会自动同步此时钟。</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> 设置</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>校准计算机时间的间隔:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      启用闹钟</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>选择皮肤</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>使用透明背景</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>背景 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>背景 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>方向:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>凹陷</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>凸起</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Longhorn 风格</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>更多皮肤</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>驻留在通知区域的闹钟。</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>伦敦、莫斯科、纽约或巴黎</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>所有闹钟</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>无法读取历史记录：%1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>已忽略历史记录文件中 %n 个损坏的行。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>闹钟正在响铃</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>闹钟消息</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>编辑闹钟</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>别忘了</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>删除闹钟“%1”？</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>稍后提醒</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>请关闭闹钟设置窗口。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Quorvel 时钟</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>显示 Quorvel</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>新建闹钟...</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>校准时间...</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>快捷菜单</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>显示日期</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>显示星期</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>显示秒</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12 小时制</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>时间 / 运行时间</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>显示运行时间 5 秒</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>显示/隐藏时区</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>随机皮肤</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>透明背景</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>隐藏桌面时钟</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 由 Quorvel 管理，不能设置</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>未知的键“%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 指定了两次</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 必须是文本</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 必须是整数</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 必须在 %2 到 %3 之间</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 必须是 true 或 false</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime“%1”不是 ISO 8601 格式的时长，应类似 PT25M</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime“%1”不是 ISO 8601 格式的日期和时间，应类似 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1“%2”不是 ISO 8601 格式的时间，应类似 09:00</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 不适用于 %2 类型的闹钟</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>未知的 Type“%1”；可选值为 %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>未知的 ShutDown“%1”；可选值为 %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>不能同时设置 SoundLoop 和 SoundChimes</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>不能同时设置 OpenfileEn 和 ShutdownEn</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks 必须由 7 个 0 或 1 字符组成，从星期日开始，例如 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>%2 月没有 %1 日</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 包含控制字符 (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 过长（最多保留 %2 个字符）</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1“%2”超出范围：一天中的时间为 00:00 到 23:59:59.999</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime“%1”按本地时间不在 %2 年到 %3 年之间</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime“%1”太远了：延迟最多为 %2 天（100 年）</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 包含行分隔符 (U+%2)</translation>
    </message>
</context>
</TS>
