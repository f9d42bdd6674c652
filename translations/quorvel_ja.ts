<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>毎時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>一定間隔</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n 分</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: アラームの種類を指定してください (--help を参照)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days には曜日を指定します (例: mon-fri)</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound にはサウンドファイルを指定します</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set には キー=値 を指定します</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>不明なオプション %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days は毎日のアラーム専用です</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once には日時を指定します (例: 2026-12-24T07:30)</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in には待ち時間を指定します (例: 25m、1h30m)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>「%1」は 25m、1h30m、90s のような待ち時間ではありません</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 には時刻を指定します (例: 07:00)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>「%1」は mon-fri や sat,sun のような曜日の指定ではありません</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly には毎時の分を指定します (例: 30)</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every には間隔を指定します (例: 45m、2h)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>「%1」は 45m のような分単位の間隔ではありません</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>不明なアラームの種類「%1」(--help を参照)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel は実行されていません。</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel は実行されていません (%1)。</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>アプリケーションメニューから、または次のコマンドで起動してください: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list に指定できるのは --json だけです</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1 にはアラーム ID を 1 つ指定します (list で表示される ID)</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze に指定できるのは分数だけです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>「%1」は分数ではありません</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>不明なコマンド「%1」(--help を参照)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 は引数を取りません</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>セッションバスがありません</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>アラーム %1 を追加しました
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>アラーム %1 を追加しました (予定: %2)
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>時刻を合わせられませんでした</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>時刻を合わせました
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>次回</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>再通知</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>はい</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>アラーム %2 (予定: %3) のため、%1 にコンピューターをスリープから復帰させます</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 と %2 が競合しています: どちらも %3 を設定します</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>「%1」は遠すぎる未来です: アラームは最大 %2 日 (100 年) 先までです</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>「%1」は長すぎます: 間隔は最大 %2 分です</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>メッセージ「%1」</translation>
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
        <translation>使い方: quorvel-ctl コマンド [引数]

実行中のアラーム時計 Quorvel を操作します。

コマンド:
  list [--json]                   アラームの一覧と、次のアラームのためにコンピューターが
                                  スリープから復帰する時刻を表示 (--json: スクリプト用)
  add once 日時 [メッセージ]      1 回限りのアラーム。例: add once 2026-12-24T07:30 &quot;プレゼント&quot;
  add in 待ち時間 [メッセージ]    指定時間後に鳴る 1 回限りのアラーム: 25m、1h30m、90s、2d
  add daily 時刻 [--days 曜日] [メッセージ]
                                  例: add daily 07:00 --days mon-fri &quot;起床&quot;
                                  曜日: mon-fri、sat,sun、mon,wed,fri、all (既定値: all)
  add weekly|monthly|annualy 時刻 [メッセージ]
                                  --set Week=1..7 (1 = 日曜日)、--set DayOfMonth=1..31、
                                  --set Day=1..31 --set Month=1..12 と組み合わせて使用
  add hourly 分 [メッセージ]      毎時、指定した分に鳴る
  add every 間隔 [メッセージ]     今から 45m、2h などの間隔ごとに鳴る
    add のオプション:
      --sound ファイル            このサウンドファイルを再生
      --no-message                メッセージウィンドウを表示しない
      --disabled                  アラームを無効の状態で保存
      --auto-delete               1 回限りのアラームを鳴った後に削除
      --set キー=値               アラームファイルの任意のキー。例: --set SoundTimes=3
  enable ID | disable ID          アラームを有効または無効にする
  delete ID                       アラームを削除
  skip ID [回数]                  繰り返しアラームの次回をスキップ (または 回数 回)
  unskip ID                       スキップを取り消し、まだ来ていない最初のスキップ分を鳴らす
  history [--json] [--since 日付] 予定時刻になったアラームとそれぞれの結果
                                  (日付: 2026-03-01 または 2026-03-01T08:00)
  snooze [分数]                   鳴っているアラームを再通知 (既定値: 5 分)
  dismiss                         鳴っているアラームのウィンドウを閉じる (OK ボタンと同じ)
  stop                            アラームのサウンドを停止
  show                            メインウィンドウを表示
  calendar                        カレンダーを表示
  sync                            今すぐタイムサーバーで時刻合わせ
  --help                          このヘルプを表示

時刻は、オフセットが付いていない限り ISO 8601 形式のローカル時刻です。エラー時は
終了ステータス 1 で終了します。ステータス 2 は Quorvel が実行されていないことを示します。
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip にはアラーム ID を 1 つ (list で表示される ID) と、必要なら回数を指定します</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>「%1」は 1 から %2 の回数ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>「%1」は 2026-03-01 や 2026-03-01T08:00 のような日付ではありません</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history に指定できるのは --json と --since 日付 だけです</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>アラーム %1 をスキップしました (次回: %2)
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>アラーム %1 のスキップを取り消しました (次回: %2)
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>使い方: quorvel-sntp HOST[:PORT]
  HOST は名前またはアドレスです。ポート付きの IPv6 アドレスは [ADDRESS]:PORT と書きます
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>%1 を削除できません: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>設定フォルダー %1 が存在しないため、ログイン時の自動起動の項目は書き込まれません</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>フォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 を読み込めません: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>%2 から %1 を復元できません: サイズが %3 を超えます</translation>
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
        <translation>%1 バイト</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>フォルダーです</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>%1 を超えています</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 に書き込めません: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>ファイルを読み込めません</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 は読み込まれません: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>%1 に書き込めません: サイズが %2 を超えます</translation>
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
        <translation>%1後に再通知</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>閉じた</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Quorvel が閉じた</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>スクリプトが応答</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>メッセージウィンドウなし</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel は起動していなかった</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>コンピューターはスリープ中だった</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1 (遅れて)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>SetMasterMuteValue に失敗しました。マルチメディアシステムのエラー #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>サウンドファイル「%1」を再生できません: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>サウンドを使用できません: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>サウンドを再生できませんでした: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>サウンド出力が見つかりません (サウンドサーバーは動作していますか?)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarms</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>時報</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>お忘れなく: </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>このアラームに設定した時刻は過去の時刻です。設定を確認してください。</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>有効な時間帯の終了が開始より前になっています。設定を確認してください。</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>曜日を選択してください</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>時刻が正しくありません</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n 回スキップ)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 はスキップ)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>テスト</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>アラーム「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>アラームメッセージ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>次回をスキップ</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>スキップを取り消す</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>「%1」は 1 回だけ鳴るため、スキップする次回はありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>「%1」にはスキップできる次回がありません。</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>アラーム %1 はありません</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>表示中のアラームはありません</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>分は 1 から %1 の範囲で指定してください</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>アラームウィンドウに複数のアラームまたはテスト実行が表示されているため、再通知するアラームを 1 つに決められません</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>メインウィンドウを使用できません</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>このバージョンの Quorvel ではカレンダーを使用できません</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>このバージョンの Quorvel では時刻の同期を使用できません</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>時刻を合わせられませんでした: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>時刻はすでに同期中です。しばらくしてからやり直してください</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>アラーム %1 は鳴った後に削除されました。再通知するアラームはありません</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>アラーム %1 は 1 回だけ鳴るため、スキップする次回はありません</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>アラーム %1 にはスキップできる次回がありません</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>アラーム %1 にはスキップした回がありません</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>回数は 1 から %1 の範囲で指定してください</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>「%1」は ISO 8601 の日付または日時ではありません</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>履歴は利用できません</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>履歴を読み込めません: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>アラーム %1 の再通知</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>表示: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>サウンド開始: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>予定</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>結果</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>有効なホスト名ではありません</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>アドレスが見つかりません</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>ソケットが開いていません</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>データグラムを完全には送信できませんでした</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>%2 秒以内に %1 から応答がありません</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>不明なサーバー名 %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>%1 に送信できません: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>時刻を合わせる手段がありません</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>時刻を合わせませんでした: 自動同期がオンです</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>システムが時刻を合わせませんでした</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>サーバーの時計が同期されていません (うるう秒指示子 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>応答に送信時刻が含まれていません</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>サーバーの階層 (stratum) が %1 です</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>「%1」に閉じ角かっこがありません</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>「%1」の「]」の後に余分なテキストがあります</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>サーバーが指定されていません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>「%1」はホスト名ではありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>「%1」はポート番号ではありません</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>再通知: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>デスクトップ時計 &gt; 現在のスキン: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
未使用: %2 にある同じ名前のスキンが使われます</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>スキンを保存するホームフォルダーがありません。</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>フォルダー %1 を作成できません。</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>拒否されました: ネットワーク時刻の自動同期がオンです</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>時刻を合わせる権限がありません</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>システムが時間内に応答しませんでした</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>時刻合わせは許可されていません</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>前回の時刻合わせ: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 時間</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 日</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>%1 に問い合わせ中</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>時刻を合わせました</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>原子時計の時刻を取得できません</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>このウィンドウを開くには、アプリケーションメニューから Quorvel をもう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>権限が必要です — README を参照</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>復帰に使える時計がありません</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>復帰ヘルパーが未インストールです</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>復帰ヘルパーが停止しました</translation>
    </message>
</context>
<context>
    <name>qv::TfrmAlarm</name>
    <message>
        <source>Alarm</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>サウンド</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>アクション</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>音量: 100% </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加算</translation>
    </message>
    <message>
        <source>In</source>
        <translation>今から</translation>
    </message>
    <message>
        <source>At</source>
        <translation>時刻指定</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>アプリ/文書を開く</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>音量: %1%</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>フェードイン: %1 秒</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      このアラームを有効にする</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>1 回のみ</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>毎時</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>毎月</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>一定間隔</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>時刻:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>間隔:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>分</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>分過ぎ (毎時)</translation>
    </message>
    <message>
        <source>on</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>yyyy&apos;年&apos;M&apos;月&apos;d&apos;日&apos;</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>自動的に削除</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>アラームを鳴らす曜日を選択してください: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>火</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>水</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>木</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>金</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>土</translation>
    </message>
    <message>
        <source>every</source>
        <translation>毎週</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>毎月</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>日</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>毎年</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>アラームを次の時間帯だけ
有効にする</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      メッセージを表示</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      サウンドを再生</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>サウンドファイルを選択してください</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>サウンドの設定</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>指定回数</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>メッセージを閉じるまで</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>時報 (時の数だけ鳴らす)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>再生の間隔:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>個別の音量を使う</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>フェードイン: 0 秒</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      アクション</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>アプリまたは文書</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>ファイル名 (*.exe, *.mp3, *.m3u, *.avi など):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>パラメーター:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>表示状態:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>通常</translation>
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
        <translation>シャットダウン</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>休止状態</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>別のユーザーとしてログイン</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>モニターの電源を切る</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>すべてのプログラムを直ちに終了</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>今日へ移動</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>週の始まりを日曜日に</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>週の始まりを月曜日に</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
未使用: %2 にある同じ名前のスキンが使われます</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>ファイル: %1 が見つかりません</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>ファイル: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> は %1 × %1 ピクセルより大きいです</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> は画像ではありません</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>見逃したアラーム!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>アラーム %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>データのバックアップ</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>データの復元</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>無効なバックアップファイルです。</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>スキン</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>非表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>原子時計サーバーで時刻合わせ...</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>システム設定で時刻合わせ...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>すべてのユーザー</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>メインウィンドウ...</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>新しいアラーム</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>原子時計</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>デスクトップ時計</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>日付と時刻の設定</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>メインウィンドウを表示</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>時刻/稼働時間を表示</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>稼働時間を 5 秒表示</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>ランダムなスキン</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>カレンダーを表示</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>時刻のコロンを点滅</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>常に手前に表示</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>時計をクリックしたとき</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>時刻/稼働時間</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>タイムゾーンの表示切替</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>クイックメニュー</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>起動</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> ログイン時に起動</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> アラーム時にスリープから復帰</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>日付を表示</translation>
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
        <translation>先頭のゼロを表示</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12 時間表示</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>曜日を表示</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>曜日名</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>週番号</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>システムの稼働時間を表示</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>タイムゾーンを表示</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>表示名:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>時刻の前に表示する名前を入力してください (例: ロンドン、モスクワ、ニューヨーク、パリ)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>タイムゾーンを選択してください:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>ローカル時刻:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>サーバー時刻:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>誤差:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>時刻を取得</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>時刻合わせ</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>この時計はシステムが自動的に同期しています。</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> 設定</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>サーバー:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>時刻合わせの間隔:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      アラームを有効にする</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>スキンの選択</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>背景を透明にする</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>グラデーション</translation>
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
        <translation>枠線</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>くぼみ</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>浮き出し</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Longhorn スタイル</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>その他のスキン</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>通知領域に常駐するアラーム時計です。</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>ロンドン、モスクワ、ニューヨーク、パリ</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>すべてのアラーム</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>履歴を読み込めません: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>履歴ファイルの破損した %n 行は無視されました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>アラームが鳴っています</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>アラームメッセージ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>アラームを編集</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>お忘れなく</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>アラーム「%1」を削除しますか?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>スヌーズ</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>アラームの設定ウィンドウを閉じてください。</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Quorvel 時計</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Quorvel を表示</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>新しいアラーム...</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>時刻合わせ...</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>クイックメニュー</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>日付を表示</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>曜日を表示</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>秒を表示</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12 時間表示</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>時刻 / 稼働時間</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>稼働時間を 5 秒表示</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>タイムゾーンの表示/非表示</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>ランダムなスキン</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>背景を透明にする</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>デスクトップ時計を非表示</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 は Quorvel が管理するため設定できません</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>不明なキー「%1」</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 が 2 回指定されています</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 はテキストで指定してください</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 は整数で指定してください</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1 は %2 から %3 の範囲で指定してください</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 は true または false で指定してください</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime「%1」は PT25M のような ISO 8601 形式の期間ではありません</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime「%1」は 2026-12-24T07:30 のような ISO 8601 形式の日時ではありません</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1「%2」は 09:00 のような ISO 8601 形式の時刻ではありません</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1 は種類が %2 のアラームには使用できません</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>不明な Type「%1」。%2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>不明な ShutDown「%1」。%2 のいずれかを指定してください</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop と SoundChimes は同時に設定できません</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn と ShutdownEn は同時に設定できません</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks は日曜日から始まる 0 または 1 の 7 文字で指定してください (例: 0111110)</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>%2 月に %1 日はありません</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 に制御文字 (U+%2) が含まれています</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 が長すぎます (保存されるのは最大 %2 文字です)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1「%2」は範囲外です: 時刻は 00:00 から 23:59:59.999 までです</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime「%1」はローカル時刻で %2 年から %3 年の範囲外です</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime「%1」は長すぎます: 待ち時間は最大 %2 日 (100 年) です</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 に行区切り文字 (U+%2) が含まれています</translation>
    </message>
</context>
</TS>
