<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>AlarmType</name>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Saatlik</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Aralıklı</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message numerus="yes">
        <source>%n min</source>
        <translation>
            <numerusform>%n dk</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>quorvel-ctl</name>
    <message>
        <source>add: say what kind of alarm (see --help)</source>
        <translation>add: alarmın türünü belirtin (bkz. --help)</translation>
    </message>
    <message>
        <source>--days needs the days, such as mon-fri</source>
        <translation>--days günleri gerektirir, örneğin mon-fri</translation>
    </message>
    <message>
        <source>--sound needs a sound file</source>
        <translation>--sound bir ses dosyası gerektirir</translation>
    </message>
    <message>
        <source>--set needs KEY=VALUE</source>
        <translation>--set ANAHTAR=DEĞER gerektirir</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Bilinmeyen seçenek: %1</translation>
    </message>
    <message>
        <source>--days is for daily alarms</source>
        <translation>--days yalnızca günlük alarmlar içindir</translation>
    </message>
    <message>
        <source>add once needs a date and time, such as 2026-12-24T07:30</source>
        <translation>add once bir tarih ve saat gerektirir, örneğin 2026-12-24T07:30</translation>
    </message>
    <message>
        <source>add in needs a delay, such as 25m or 1h30m</source>
        <translation>add in bir süre gerektirir, örneğin 25m veya 1h30m</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a delay such as 25m, 1h30m or 90s</source>
        <translation>“%1”, 25m, 1h30m veya 90s gibi bir süre değil</translation>
    </message>
    <message>
        <source>add %1 needs a time of day, such as 07:00</source>
        <translation>add %1 bir saat gerektirir, örneğin 07:00</translation>
    </message>
    <message>
        <source>&quot;%1&quot; are not days such as mon-fri or sat,sun</source>
        <translation>“%1”, mon-fri veya sat,sun gibi günler değil</translation>
    </message>
    <message>
        <source>add hourly needs the minute past the hour, such as 30</source>
        <translation>add hourly saat başından sonraki dakikayı gerektirir, örneğin 30</translation>
    </message>
    <message>
        <source>add every needs an interval, such as 45m or 2h</source>
        <translation>add every bir aralık gerektirir, örneğin 45m veya 2h</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an interval of whole minutes such as 45m</source>
        <translation>“%1”, 45m gibi tam dakikalardan oluşan bir aralık değil</translation>
    </message>
    <message>
        <source>Unknown kind of alarm &quot;%1&quot; (see --help)</source>
        <translation>Bilinmeyen alarm türü “%1” (bkz. --help)</translation>
    </message>
    <message>
        <source>Quorvel is not running.</source>
        <translation>Quorvel çalışmıyor.</translation>
    </message>
    <message>
        <source>Quorvel is not running (%1).</source>
        <translation>Quorvel çalışmıyor (%1).</translation>
    </message>
    <message>
        <source>Start it from the applications menu or with: %1 &amp;</source>
        <translation>Uygulamalar menüsünden veya şu komutla başlatın: %1 &amp;</translation>
    </message>
    <message>
        <source>list takes only --json</source>
        <translation>list yalnızca --json alır</translation>
    </message>
    <message>
        <source>%1 needs one alarm id, as list shows it</source>
        <translation>%1, list çıktısındaki gibi bir alarm kimliği gerektirir</translation>
    </message>
    <message>
        <source>snooze takes at most the minutes</source>
        <translation>snooze en fazla dakika sayısını alır</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes</source>
        <translation>“%1” bir dakika sayısı değil</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot; (see --help)</source>
        <translation>bilinmeyen komut “%1” (bkz. --help)</translation>
    </message>
    <message>
        <source>%1 takes no arguments</source>
        <translation>%1 argüman almaz</translation>
    </message>
    <message>
        <source>no session bus</source>
        <translation>oturum veri yolu yok</translation>
    </message>
    <message>
        <source>Alarm %1 added
</source>
        <translation>Alarm %1 eklendi
</translation>
    </message>
    <message>
        <source>Alarm %1 added, due %2
</source>
        <translation>Alarm %1 eklendi, zamanı: %2
</translation>
    </message>
    <message>
        <source>the clock was not set</source>
        <translation>saat ayarlanmadı</translation>
    </message>
    <message>
        <source>The clock was set
</source>
        <translation>Saat ayarlandı
</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ETKİN</translation>
    </message>
    <message>
        <source>TYPE</source>
        <translation>TÜR</translation>
    </message>
    <message>
        <source>NEXT DUE</source>
        <translation>SONRAKİ</translation>
    </message>
    <message>
        <source>REMINDER</source>
        <translation>HATIRLATMA</translation>
    </message>
    <message>
        <source>MESSAGE</source>
        <translation>MESAJ</translation>
    </message>
    <message>
        <source>on</source>
        <comment>an alarm switched on</comment>
        <translation>evet</translation>
    </message>
    <message>
        <source>off</source>
        <comment>an alarm switched off</comment>
        <translation>hayır</translation>
    </message>
    <message>
        <source>Wakes the computer at %1 for alarm %2, due %3</source>
        <translation>Bilgisayar, alarm %2 için %1 zamanında uyanır (alarm zamanı: %3)</translation>
    </message>
    <message>
        <source>%1 conflicts with %2: both set %3</source>
        <translation>%1 ile %2 çakışıyor: ikisi de %3 değerini ayarlıyor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too far ahead: an alarm can be at most %2 days (100 years) ahead</source>
        <translation>“%1” çok ileride: bir alarm en fazla %2 gün (100 yıl) ileride olabilir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: an interval is at most %2 minutes</source>
        <translation>“%1” çok uzun: bir aralık en fazla %2 dakikadır</translation>
    </message>
    <message>
        <source>the message &quot;%1&quot;</source>
        <translation>“%1” mesajı</translation>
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
        <translation>Kullanım: quorvel-ctl KOMUT [ARGÜMANLAR]

Çalışan Quorvel çalar saatini yönetir.

Komutlar:
  list [--json]                   alarmları ve bilgisayarın bir sonraki alarm için ne
                                  zaman uyanacağını gösterir (--json: betikler için)
  add once TARİH-SAAT [MESAJ]     tek seferlik alarm, örn. add once 2026-12-24T07:30 &quot;Hediyeler&quot;
  add in SÜRE [MESAJ]             bir süre sonra çalan tek seferlik alarm: 25m, 1h30m, 90s, 2d
  add daily SAAT [--days GÜNLER] [MESAJ]
                                  örn. add daily 07:00 --days mon-fri &quot;Kalk&quot;
                                  GÜNLER: mon-fri, sat,sun, mon,wed,fri, all (varsayılan: all)
  add weekly|monthly|annualy SAAT [MESAJ]
                                  --set Week=1..7 (1 = pazar), --set DayOfMonth=1..31,
                                  --set Day=1..31 --set Month=1..12 ile
  add hourly DAKİKA [MESAJ]       her saat, o dakikada
  add every ARALIK [MESAJ]        şu andan itibaren her 45m, 2h, ...
    add seçenekleri:
      --sound DOSYA               bu ses dosyasını çal
      --no-message                mesaj penceresi gösterme
      --disabled                  alarmı kapalı olarak kaydet
      --auto-delete               tek seferlik alarmı çaldıktan sonra sil
      --set ANAHTAR=DEĞER         alarm dosyasının herhangi bir anahtarı, örn. --set SoundTimes=3
  enable ID | disable ID          bir alarmı aç veya kapat
  delete ID                       bir alarmı sil
  skip ID [SAYI]                  tekrarlanan bir alarmın sonraki zamanını atla (veya SAYI kez)
  unskip ID                       atlamayı geri al: henüz gelmemiş ilk atlanan zaman çalar
  history [--json] [--since TARİH]
                                  zamanı gelen alarmlar ve her birinin nasıl sonuçlandığı
                                  (TARİH: 2026-03-01 veya 2026-03-01T08:00)
  snooze [DAKİKA]                 çalan alarmı tekrar hatırlat (varsayılan: 5 dakika)
  dismiss                         çalan alarmın penceresini, Tamam düğmesinin yaptığı gibi kapat
  stop                            alarm sesini durdur
  show                            ana pencereyi göster
  calendar                        takvimi göster
  sync                            saati şimdi bir zaman sunucusuna göre ayarla
  --help                          bu metin

Zamanlar, UTC farkı içermedikçe ISO 8601 biçiminde yerel saattir. Hatalarda çıkış durumu
1&apos;dir; 2, Quorvel&apos;in çalışmadığı anlamına gelir.
</translation>
    </message>
    <message>
        <source>skip needs one alarm id, as list shows it, and at most a count</source>
        <translation>skip, list çıktısındaki gibi bir alarm kimliği ve en fazla bir sayı gerektirir</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of times from 1 to %2</source>
        <translation>“%1”, 1 ile %2 arasında bir sayı değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date such as 2026-03-01 or 2026-03-01T08:00</source>
        <translation>“%1”, 2026-03-01 veya 2026-03-01T08:00 gibi bir tarih değil</translation>
    </message>
    <message>
        <source>history takes only --json and --since DATE</source>
        <translation>history yalnızca --json ve --since TARİH alır</translation>
    </message>
    <message>
        <source>Alarm %1 skipped, next due %2
</source>
        <translation>Alarm %1 atlandı, sonraki zamanı: %2
</translation>
    </message>
    <message>
        <source>Alarm %1 no longer skipped, next due %2
</source>
        <translation>Alarm %1 artık atlanmıyor, zamanı: %2
</translation>
    </message>
    <message>
        <source>DUE</source>
        <translation>ZAMAN</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>SONUÇ</translation>
    </message>
</context>
<context>
    <name>quorvel-sntp</name>
    <message>
        <source>usage: quorvel-sntp HOST[:PORT]
  HOST is a name or an address; an IPv6 address with a port is written [ADDRESS]:PORT
</source>
        <translation>kullanım: quorvel-sntp HOST[:PORT]
  HOST bir ad veya adrestir; bağlantı noktası verilen bir IPv6 adresi [ADRES]:PORT biçiminde yazılır
</translation>
    </message>
</context>
<context>
    <name>qv::Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Bilinmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>qv::Autostart</name>
    <message>
        <source>Unable to remove %1: %2</source>
        <translation>%1 kaldırılamıyor: %2</translation>
    </message>
    <message>
        <source>the configuration folder %1 does not exist; the login entry is not written</source>
        <translation>yapılandırma klasörü %1 yok; oturum açma girdisi yazılmıyor</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>%1 klasörü oluşturulamıyor</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 konumuna yazılamıyor: %2</translation>
    </message>
</context>
<context>
    <name>qv::BaseBackup</name>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 okunamıyor: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>Unable to restore %1 from %2: it would be larger than %3</source>
        <translation>%1, %2 içinden geri yüklenemiyor: dosya boyutu %3 sınırını aşar</translation>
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
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>bu bir klasör</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>bu normal bir dosya değil</translation>
    </message>
    <message>
        <source>it is larger than %1</source>
        <translation>dosya boyutu %1 sınırını aşıyor</translation>
    </message>
</context>
<context>
    <name>qv::IniFile</name>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>%1 konumuna yazılamıyor: %2</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>dosya okunamıyor</translation>
    </message>
    <message>
        <source>%1 is not read: %2</source>
        <translation>%1 okunmadı: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: it would grow larger than %2</source>
        <translation>%1 konumuna yazılamıyor: dosya boyutu %2 sınırını aşar</translation>
    </message>
</context>
<context>
    <name>qv::RingEnd</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Remind in %1</source>
        <translation>%1 sonra hatırlatma</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Kapatıldı</translation>
    </message>
    <message>
        <source>Closed by Quorvel</source>
        <translation>Quorvel tarafından kapatıldı</translation>
    </message>
    <message>
        <source>Answered by a script</source>
        <translation>Bir betik yanıtladı</translation>
    </message>
    <message>
        <source>No message window</source>
        <translation>Mesaj penceresi yok</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Atlandı</translation>
    </message>
    <message>
        <source>Quorvel was not running</source>
        <translation>Quorvel çalışmıyordu</translation>
    </message>
    <message>
        <source>Computer asleep</source>
        <translation>Bilgisayar uykudaydı</translation>
    </message>
    <message>
        <source>%1, late</source>
        <translation>%1, geç</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmSoundEngine</name>
    <message>
        <source>SetMasterMuteValue failure, multimedia system error #%1</source>
        <translation>SetMasterMuteValue başarısız, çoklu ortam sistemi hatası #%1</translation>
    </message>
    <message>
        <source>Cannot play the sound file &quot;%1&quot;: %2</source>
        <translation>“%1” ses dosyası çalınamıyor: %2</translation>
    </message>
    <message>
        <source>Sound is not available: %1</source>
        <translation>Ses kullanılamıyor: %1</translation>
    </message>
    <message>
        <source>The sound could not be played: %1</source>
        <translation>Ses çalınamadı: %1</translation>
    </message>
    <message>
        <source>no sound output was found (is the sound server running?)</source>
        <translation>ses çıkışı bulunamadı (ses sunucusu çalışıyor mu?)</translation>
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
        <translation>Tarih / Saat</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Sıklık</translation>
    </message>
    <message>
        <source>Chimes</source>
        <translation>Saat vuruşu</translation>
    </message>
    <message>
        <source>Don&apos;t forget about </source>
        <translation>Unutma, </translation>
    </message>
    <message>
        <source>The time you&apos;ve set up for this alarm is in the past. Please check your settings.</source>
        <translation>Bu alarm için ayarladığınız zaman geçmişte kalıyor. Lütfen ayarlarınızı denetleyin.</translation>
    </message>
    <message>
        <source>The end of activity period is earlier than start. Please verify your settings.</source>
        <translation>Etkin dönemin bitişi başlangıcından önce. Lütfen ayarlarınızı denetleyin.</translation>
    </message>
    <message>
        <source>Please, select day of week</source>
        <translation>Lütfen haftanın bir gününü seçin</translation>
    </message>
    <message>
        <source>Incorrect time</source>
        <translation>Geçersiz saat</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n skipped)</source>
        <comment>the next time, then how many times are skipped</comment>
        <translation>
            <numerusform>%1 (%n atlandı)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2 skipped)</source>
        <comment>the next time, then the day or time skipped</comment>
        <translation>%1 (%2 atlandı)</translation>
    </message>
</context>
<context>
    <name>qv::TAlarmsPage</name>
    <message>
        <source>New</source>
        <translation>Yeni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>“%1” alarmı silinsin mi?</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarm mesajı</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Skip next time</source>
        <translation>Sonrakini atla</translation>
    </message>
    <message>
        <source>Undo skip</source>
        <translation>Atlamayı geri al</translation>
    </message>
    <message>
        <source>&quot;%1&quot; rings only once: there is no later time to skip to.</source>
        <translation>“%1” yalnızca bir kez çalar: atlanacak sonraki bir zaman yok.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has no next time to skip.</source>
        <translation>“%1” için atlanacak sonraki bir zaman yok.</translation>
    </message>
</context>
<context>
    <name>qv::TControlService</name>
    <message>
        <source>There is no alarm %1</source>
        <translation>%1 numaralı alarm yok</translation>
    </message>
    <message>
        <source>No alarm is showing</source>
        <translation>Gösterilen bir alarm yok</translation>
    </message>
    <message>
        <source>Minutes must be from 1 to %1</source>
        <translation>Dakika 1 ile %1 arasında olmalı</translation>
    </message>
    <message>
        <source>The alarm window shows more than one alarm or a trial run; there is no single alarm to remind of</source>
        <translation>Alarm penceresi birden fazla alarm veya bir deneme gösteriyor; tekrar hatırlatılacak tek bir alarm yok</translation>
    </message>
    <message>
        <source>The main window is not available</source>
        <translation>Ana pencere kullanılamıyor</translation>
    </message>
    <message>
        <source>The calendar is not available in this version of Quorvel</source>
        <translation>Takvim, Quorvel&apos;in bu sürümünde yok</translation>
    </message>
    <message>
        <source>Time synchronisation is not available in this version of Quorvel</source>
        <translation>Saat eşitleme, Quorvel&apos;in bu sürümünde yok</translation>
    </message>
    <message>
        <source>The clock was not set: %1</source>
        <translation>Saat ayarlanmadı: %1</translation>
    </message>
    <message>
        <source>The clock is being synchronised already; try again in a moment</source>
        <translation>Saat zaten eşitleniyor; biraz sonra yeniden deneyin</translation>
    </message>
    <message>
        <source>Alarm %1 was deleted after it rang; there is no alarm to remind of</source>
        <translation>%1 numaralı alarm çaldıktan sonra silindi; hatırlatılacak alarm yok</translation>
    </message>
    <message>
        <source>Alarm %1 rings only once; there is no later time to skip to</source>
        <translation>Alarm %1 yalnızca bir kez çalar; atlanacak sonraki bir zaman yok</translation>
    </message>
    <message>
        <source>Alarm %1 has no next time to skip</source>
        <translation>Alarm %1 için atlanacak sonraki bir zaman yok</translation>
    </message>
    <message>
        <source>Alarm %1 has no skipped time</source>
        <translation>Alarm %1 için atlanmış bir zaman yok</translation>
    </message>
    <message>
        <source>The count must be from 1 to %1</source>
        <translation>Sayı 1 ile %1 arasında olmalı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an ISO 8601 date or date and time</source>
        <translation>“%1” bir ISO 8601 tarihi veya tarih ve saati değil</translation>
    </message>
    <message>
        <source>The history is not available</source>
        <translation>Geçmiş kullanılamıyor</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Geçmiş okunamıyor: %1</translation>
    </message>
</context>
<context>
    <name>qv::THistoryModel</name>
    <message>
        <source>A reminder of alarm %1</source>
        <translation>Alarm %1 için bir hatırlatma</translation>
    </message>
    <message>
        <source>Shown: %1</source>
        <translation>Gösterildi: %1</translation>
    </message>
    <message>
        <source>Sound started: %1</source>
        <translation>Ses başladı: %1</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Zaman</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Sonuç</translation>
    </message>
</context>
<context>
    <name>qv::TIdSNTP</name>
    <message>
        <source>not a valid host name</source>
        <translation>geçerli bir ana makine adı değil</translation>
    </message>
    <message>
        <source>no address found</source>
        <translation>adres bulunamadı</translation>
    </message>
    <message>
        <source>the socket is not open</source>
        <translation>soket açık değil</translation>
    </message>
    <message>
        <source>the datagram went out incomplete</source>
        <translation>veri birimi eksik gönderildi</translation>
    </message>
    <message>
        <source>no reply from %1 within %2 s</source>
        <translation>%1 %2 sn içinde yanıt vermedi</translation>
    </message>
    <message>
        <source>unknown server name %1 (%2)</source>
        <translation>bilinmeyen sunucu adı %1 (%2)</translation>
    </message>
    <message>
        <source>cannot send to %1: %2</source>
        <translation>%1 adresine gönderilemiyor: %2</translation>
    </message>
    <message>
        <source>there is no way to set the clock</source>
        <translation>saati ayarlamanın bir yolu yok</translation>
    </message>
    <message>
        <source>not adjusted: automatic network time is on</source>
        <translation>ayarlanmadı: otomatik ağ saati açık</translation>
    </message>
    <message>
        <source>the system did not set the clock</source>
        <translation>sistem saati ayarlamadı</translation>
    </message>
    <message>
        <source>the server&apos;s clock is not synchronised (leap indicator 3)</source>
        <translation>sunucunun saati eşitlenmemiş (artık saniye göstergesi 3)</translation>
    </message>
    <message>
        <source>the reply carries no transmit time</source>
        <translation>yanıtta gönderim zamanı yok</translation>
    </message>
    <message>
        <source>the server reports stratum %1</source>
        <translation>sunucu stratum değeri olarak %1 bildiriyor</translation>
    </message>
    <message>
        <source>no closing bracket in &quot;%1&quot;</source>
        <translation>“%1” içinde kapanış köşeli ayracı yok</translation>
    </message>
    <message>
        <source>unexpected text after &quot;]&quot; in &quot;%1&quot;</source>
        <translation>“%1” içinde “]” işaretinden sonra beklenmeyen metin</translation>
    </message>
    <message>
        <source>no server given</source>
        <translation>sunucu belirtilmedi</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name</source>
        <translation>“%1” bir ana makine adı değil</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no port number</source>
        <translation>“%1” bir bağlantı noktası numarası değil</translation>
    </message>
</context>
<context>
    <name>qv::TReminderMenu</name>
    <message>
        <source>none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>Remind again in %1</source>
        <translation>Tekrar hatırlat: %1</translation>
    </message>
</context>
<context>
    <name>qv::TSkinsPage</name>
    <message>
        <source>Tray Clock &gt; Current skin: %1</source>
        <translation>Masaüstü saati &gt; Geçerli tema: %1</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Kullanılmıyor: %2 içindeki aynı adlı tema gösteriliyor</translation>
    </message>
    <message>
        <source>There is no home folder to keep your skins in.</source>
        <translation>Temalarınızı saklayacak bir ev klasörü yok.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>%1 klasörü oluşturulamıyor.</translation>
    </message>
</context>
<context>
    <name>qv::TSystemClockSetter</name>
    <message>
        <source>refused: automatic network time is on</source>
        <translation>reddedildi: otomatik ağ saati açık</translation>
    </message>
    <message>
        <source>not authorised to set the clock</source>
        <translation>saati ayarlama yetkisi yok</translation>
    </message>
    <message>
        <source>the system did not answer in time</source>
        <translation>sistem zamanında yanıt vermedi</translation>
    </message>
    <message>
        <source>not allowed to set the clock</source>
        <translation>saati ayarlamaya izin verilmiyor</translation>
    </message>
</context>
<context>
    <name>qv::TTimePage</name>
    <message>
        <source>Local time was successfully adjusted: %1</source>
        <translation>Yerel saatin son başarılı ayarı: %1</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Hiçbir zaman</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n saat</numerusform>
        </translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 gün</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Processing server %1</source>
        <translation>%1 sorgulanıyor</translation>
    </message>
    <message>
        <source>Local time was successfully adjusted</source>
        <translation>Yerel saat başarıyla ayarlandı</translation>
    </message>
    <message>
        <source>Failed to get atomic time</source>
        <translation>Atom saati alınamadı</translation>
    </message>
</context>
<context>
    <name>qv::TTrayClock</name>
    <message>
        <source>Start Quorvel again from the application menu to open this window.</source>
        <translation>Bu pencereyi açmak için Quorvel&apos;i uygulama menüsünden yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>qv::TWakeForAlarms</name>
    <message>
        <source>needs permission — see README</source>
        <translation>izin gerekli — README&apos;ye bakın</translation>
    </message>
    <message>
        <source>no clock here can wake the computer</source>
        <translation>bilgisayarı uyandırabilecek saat yok</translation>
    </message>
    <message>
        <source>the wake helper is not installed</source>
        <translation>uyandırma yardımcısı kurulu değil</translation>
    </message>
    <message>
        <source>the wake helper stopped working</source>
        <translation>uyandırma yardımcısı durdu</translation>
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
        <translation>Ses</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Eylemler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Volume: 100% </source>
        <translation>Ses düzeyi: yüzde 100 </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Saate ekle</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Şu andan itibaren</translation>
    </message>
    <message>
        <source>At</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Open application or document</source>
        <translation>Program veya belge aç</translation>
    </message>
    <message>
        <source>Shut down computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Ses düzeyi: yüzde %1</translation>
    </message>
    <message>
        <source>Fade in: %1 sec.</source>
        <translation>Kademeli artış: %1 sn</translation>
    </message>
    <message>
        <source>      Run this alarm</source>
        <translation>      Bu alarm çalsın</translation>
    </message>
    <message>
        <source>Once</source>
        <translation>Bir kez</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Saatlik</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Günlük</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Haftalık</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Aylık</translation>
    </message>
    <message>
        <source>Annualy</source>
        <translation>Yıllık</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Aralıklı</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Tarih / Saat</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Saat:</translation>
    </message>
    <message>
        <source>Every:</source>
        <translation>Aralık:</translation>
    </message>
    <message>
        <source>minute(s)</source>
        <translation>dakika</translation>
    </message>
    <message>
        <source>minutes after the hour</source>
        <translation>dakika geçe, her saat</translation>
    </message>
    <message>
        <source>on</source>
        <translation>Tarih</translation>
    </message>
    <message>
        <source>MMMM dd,  yyyy</source>
        <extracomment>The day of a one-off alarm, in QDateTime format codes; month names follow the locale.</extracomment>
        <translation>dd MMMM yyyy</translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Otomatik sil</translation>
    </message>
    <message>
        <source>Select the days when you want the alarm to launch: </source>
        <translation>Alarmın çalacağı günleri seçin: </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Paz</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pzt</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Çar</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Cum</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Cmt</translation>
    </message>
    <message>
        <source>every</source>
        <translation>her</translation>
    </message>
    <message>
        <source>on the</source>
        <comment>before the day of the month</comment>
        <translation>ayın</translation>
    </message>
    <message>
        <source>day of the month</source>
        <translation>. günü</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>her yıl</translation>
    </message>
    <message>
        <source>The alarm should be active only
during this time</source>
        <translation>Alarm yalnızca şu saatler arasında
etkin olsun</translation>
    </message>
    <message>
        <source>After:</source>
        <translation>İlk:</translation>
    </message>
    <message>
        <source>Before:</source>
        <translation>Son:</translation>
    </message>
    <message>
        <source>      Display the message</source>
        <translation>      Mesajı göster</translation>
    </message>
    <message>
        <source>      Play the sound</source>
        <translation>      Sesi çal</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Yol:</translation>
    </message>
    <message>
        <source>Please, select the sound file</source>
        <translation>Ses dosyasını seçin</translation>
    </message>
    <message>
        <source>Sound settings</source>
        <translation>Ses ayarları</translation>
    </message>
    <message>
        <source>Specified times</source>
        <translation>Tekrar sayısı</translation>
    </message>
    <message>
        <source>Until alarm message is closed</source>
        <translation>Mesaj kapatılana dek</translation>
    </message>
    <message>
        <source>As Chimes (by hours count)</source>
        <translation>Vuruş (saat sayısı kadar)</translation>
    </message>
    <message>
        <source>Pause between sounds:</source>
        <translation>Aradaki bekleme:</translation>
    </message>
    <message>
        <source>sec.</source>
        <translation>sn</translation>
    </message>
    <message>
        <source>Use custom volume settings</source>
        <translation>Özel ses düzeyi kullan</translation>
    </message>
    <message>
        <source>Fade in: 0 sec.</source>
        <translation>Kademeli artış: 0 sn</translation>
    </message>
    <message>
        <source>      Actions</source>
        <translation>      Eylemler</translation>
    </message>
    <message>
        <source>Application or document</source>
        <translation>Program veya belge</translation>
    </message>
    <message>
        <source>File name (*.exe, *.mp3, *.m3u, *.avi, etc...):</source>
        <translation>Dosya adı (*.exe, *.mp3, *.m3u, *.avi vb.):</translation>
    </message>
    <message>
        <source>Parametrs:</source>
        <translation>Parametreler:</translation>
    </message>
    <message>
        <source>Window style:</source>
        <translation>Pencere:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Büyütülmüş</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Küçültülmüş</translation>
    </message>
    <message>
        <source>Shut down the computer</source>
        <translation>Bilgisayarı kapat</translation>
    </message>
    <message>
        <source>Restart the computer</source>
        <translation>Bilgisayarı yeniden başlat</translation>
    </message>
    <message>
        <source>Stand by</source>
        <translation>Askıya al</translation>
    </message>
    <message>
        <source>Hibernate</source>
        <translation>Hazırda beklet</translation>
    </message>
    <message>
        <source>Logon as different user</source>
        <translation>Farklı kullanıcıyla oturum aç</translation>
    </message>
    <message>
        <source>Turn off monitor</source>
        <translation>Ekranı kapat</translation>
    </message>
    <message>
        <source>Close all programs immediately</source>
        <translation>Tüm programları hemen kapat</translation>
    </message>
</context>
<context>
    <name>qv::TfrmCalendar2</name>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Goto Today</source>
        <translation>Bugüne git</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temalar</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Saydamlık</translation>
    </message>
    <message>
        <source>Start of week Sunday</source>
        <translation>Hafta pazar günü başlar</translation>
    </message>
    <message>
        <source>Start of week Monday</source>
        <translation>Hafta pazartesi günü başlar</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>%1
Not used: the skin of the same name in %2 is drawn</source>
        <translation>%1
Kullanılmıyor: %2 içindeki aynı adlı tema gösteriliyor</translation>
    </message>
    <message>
        <source>File: %1 Not found</source>
        <translation>Dosya: %1 bulunamadı</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Dosya: %1</translation>
    </message>
    <message>
        <source> is larger than %1 x %1 pixels</source>
        <translation> %1 × %1 pikselden büyük</translation>
    </message>
    <message>
        <source> is not a picture</source>
        <translation> bir resim değil</translation>
    </message>
</context>
<context>
    <name>qv::TfrmClock</name>
    <message>
        <source>The missed alarm!</source>
        <translation>Kaçırılan alarm!</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarm %1</translation>
    </message>
    <message>
        <source>Backup Base</source>
        <translation>Yedekle</translation>
    </message>
    <message>
        <source>Restore Base</source>
        <translation>Yedekten geri yükle</translation>
    </message>
    <message>
        <source>Invalid backup file.</source>
        <translation>Geçersiz yedek dosyası.</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Seçenekler</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmlar</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temalar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Saat</translation>
    </message>
    <message>
        <source>Adjust via Atomic Clock Servers...</source>
        <translation>Zaman sunucularıyla ayarla…</translation>
    </message>
    <message>
        <source>Adjust via System Settings...</source>
        <translation>Sistem ayarlarıyla ayarla…</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Destek</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>For all users</source>
        <translation>Tüm kullanıcılar için</translation>
    </message>
    <message>
        <source>Main dialog...</source>
        <translation>Ana pencere…</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Yeni alarm</translation>
    </message>
    <message>
        <source>Atomic Clock</source>
        <translation>Atom saati</translation>
    </message>
    <message>
        <source>Tray Clock</source>
        <translation>Masaüstü saati</translation>
    </message>
    <message>
        <source>Date/Time Properties</source>
        <translation>Tarih/saat ayarları</translation>
    </message>
    <message>
        <source>Show Main Dialog</source>
        <translation>Ana pencereyi aç</translation>
    </message>
    <message>
        <source>Show Time/UpTime</source>
        <translation>Saati/çalışma süresini göster</translation>
    </message>
    <message>
        <source>Show UpTime for 5 secs</source>
        <translation>Çalışma süresi (5 sn)</translation>
    </message>
    <message>
        <source>Random Skin</source>
        <translation>Rastgele tema</translation>
    </message>
    <message>
        <source>Show Calendar</source>
        <translation>Takvimi göster</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Tarih / Saat</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Tarih/Saat</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Saat dilimi</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Yanıp sönen iki nokta</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Her zaman üstte</translation>
    </message>
    <message>
        <source>When clicking on the clock</source>
        <translation>Saate tıklandığında</translation>
    </message>
    <message>
        <source>Time/UpTime</source>
        <translation>Saat/çalışma süresi</translation>
    </message>
    <message>
        <source>Show/Hide Timezone</source>
        <translation>Saat dilimi aç/kapat</translation>
    </message>
    <message>
        <source>Fast Menu</source>
        <translation>Hızlı menü</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source> Run Quorvel at login</source>
        <translation> Oturum açılınca başlat</translation>
    </message>
    <message>
        <source> Wake the computer for alarms</source>
        <translation> Alarmlar için bilgisayarı uyandır</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Saniyeleri göster</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Tarihi göster</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Küçük</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Başta sıfır göster</translation>
    </message>
    <message>
        <source>Use 12 hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Haftanın gününü göster</translation>
    </message>
    <message>
        <source>Week name</source>
        <translation>Gün adı</translation>
    </message>
    <message>
        <source>Week number</source>
        <translation>Hafta numarası</translation>
    </message>
    <message>
        <source>Show system UpTime</source>
        <translation>Çalışma süresini göster</translation>
    </message>
    <message>
        <source>Show Timezone</source>
        <translation>Saat dilimini göster</translation>
    </message>
    <message>
        <source>Prefix:</source>
        <translation>Önek:</translation>
    </message>
    <message>
        <source>Please, enter prefix (example: LONDON, MOSCOW, NEW YORK or PARIS)</source>
        <translation>Lütfen önek girin (örnek: LONDRA, MOSKOVA, NEW YORK veya PARİS)</translation>
    </message>
    <message>
        <source>Please, select Timezone:</source>
        <translation>Lütfen saat dilimini seçin:</translation>
    </message>
    <message>
        <source>Local time:</source>
        <translation>Yerel saat:</translation>
    </message>
    <message>
        <source>Server time:</source>
        <translation>Sunucu saati:</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Fark:</translation>
    </message>
    <message>
        <source>Get Time</source>
        <translation>Saati al</translation>
    </message>
    <message>
        <source>Adjust</source>
        <translation>Ayarla</translation>
    </message>
    <message>
        <source>The system keeps this clock synchronised automatically.</source>
        <translation>Sistem bu saati otomatik olarak eşitliyor.</translation>
    </message>
    <message>
        <source> Settings</source>
        <translation> Ayarlar</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Sunucu:</translation>
    </message>
    <message>
        <source>Adjust computer&apos;s time every:</source>
        <translation>Saati şu aralıkla ayarla:</translation>
    </message>
    <message>
        <source>      Enable alarms</source>
        <translation>      Alarmları etkinleştir</translation>
    </message>
    <message>
        <source>Select Skin</source>
        <translation>Tema seç</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Yenile</translation>
    </message>
    <message>
        <source>Use transparent background</source>
        <translation>Saydam arka plan</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Renk geçişi</translation>
    </message>
    <message>
        <source>Background1:</source>
        <translation>Arka plan 1:</translation>
    </message>
    <message>
        <source>Background2:</source>
        <translation>Arka plan 2:</translation>
    </message>
    <message>
        <source>Gradation:</source>
        <translation>Yön:</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Yatay</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Dikey</translation>
    </message>
    <message>
        <source>Borders</source>
        <translation>Kenarlık</translation>
    </message>
    <message>
        <source>Lowered</source>
        <translation>Gömük</translation>
    </message>
    <message>
        <source>Raised</source>
        <translation>Kabarık</translation>
    </message>
    <message>
        <source>Longhorn Style</source>
        <translation>Longhorn stili</translation>
    </message>
    <message>
        <source>Download more Skins</source>
        <translation>Daha fazla tema</translation>
    </message>
    <message>
        <source>An alarm clock for the notification area.</source>
        <translation>Bildirim alanı için bir çalar saat.</translation>
    </message>
    <message>
        <source>LONDON, MOSCOW, NEW YORK or PARIS</source>
        <translation>LONDRA, MOSKOVA, NEW YORK veya PARİS</translation>
    </message>
</context>
<context>
    <name>qv::TfrmHistory</name>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>All alarms</source>
        <translation>Tüm alarmlar</translation>
    </message>
    <message>
        <source>The history cannot be read: %1</source>
        <translation>Geçmiş okunamıyor: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged lines of the history file were left out.</source>
        <translation>
            <numerusform>Geçmiş dosyasının %n bozuk satırı yok sayıldı.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qv::TfrmOnAlarm</name>
    <message>
        <source>An alarm is ringing</source>
        <translation>Bir alarm çalıyor</translation>
    </message>
    <message>
        <source>Alarm message</source>
        <translation>Alarm mesajı</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Edit alarm</source>
        <translation>Alarmı düzenle</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Don&apos;t forget about</source>
        <translation>Unutma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Delete Alarm &quot;%1&quot; ?</source>
        <translation>“%1” alarmı silinsin mi?</translation>
    </message>
    <message>
        <source>Postpone</source>
        <translation>Ertele</translation>
    </message>
    <message>
        <source>Please, close alarm dialog.</source>
        <translation>Lütfen önce alarm düzenleme penceresini kapatın.</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
</context>
<context>
    <name>qv::clocklib::ClockWindow</name>
    <message>
        <source>Quorvel clock</source>
        <translation>Quorvel saati</translation>
    </message>
    <message>
        <source>Show Quorvel</source>
        <translation>Quorvel&apos;i göster</translation>
    </message>
    <message>
        <source>New alarm...</source>
        <translation>Yeni alarm…</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Takvim</translation>
    </message>
    <message>
        <source>Adjust time...</source>
        <translation>Saati ayarla…</translation>
    </message>
    <message>
        <source>Fast menu</source>
        <translation>Hızlı menü</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Tarihi göster</translation>
    </message>
    <message>
        <source>Show day of the week</source>
        <translation>Haftanın gününü göster</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Saniyeleri göster</translation>
    </message>
    <message>
        <source>12-hour format</source>
        <translation>12 saat biçimi</translation>
    </message>
    <message>
        <source>Time / up-time</source>
        <translation>Saat / çalışma süresi</translation>
    </message>
    <message>
        <source>Up-time for 5 seconds</source>
        <translation>Çalışma süresi (5 saniye)</translation>
    </message>
    <message>
        <source>Show/hide time zone</source>
        <translation>Saat dilimini göster/gizle</translation>
    </message>
    <message>
        <source>Random skin</source>
        <translation>Rastgele tema</translation>
    </message>
    <message>
        <source>Transparent background</source>
        <translation>Saydam arka plan</translation>
    </message>
    <message>
        <source>Hide the tray clock</source>
        <translation>Masaüstü saatini gizle</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
</context>
<context>
    <name>qv::control::AlarmFields</name>
    <message>
        <source>%1 is kept by Quorvel and cannot be set</source>
        <translation>%1 değerini Quorvel yönetir; ayarlanamaz</translation>
    </message>
    <message>
        <source>Unknown key &quot;%1&quot;</source>
        <translation>Bilinmeyen anahtar “%1”</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 iki kez verilmiş</translation>
    </message>
    <message>
        <source>%1 must be text</source>
        <translation>%1 metin olmalı</translation>
    </message>
    <message>
        <source>%1 must be a whole number</source>
        <translation>%1 bir tam sayı olmalı</translation>
    </message>
    <message>
        <source>%1 must be from %2 to %3</source>
        <translation>%1, %2 ile %3 arasında olmalı</translation>
    </message>
    <message>
        <source>%1 must be true or false</source>
        <translation>%1 true veya false olmalı</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 duration such as PT25M</source>
        <translation>DateTime “%1”, PT25M gibi bir ISO 8601 süresi değil</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is not an ISO 8601 date and time such as 2026-12-24T07:30</source>
        <translation>DateTime “%1”, 2026-12-24T07:30 gibi bir ISO 8601 tarih ve saati değil</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is not an ISO 8601 time of day such as 09:00</source>
        <translation>%1 “%2”, 09:00 gibi bir ISO 8601 saati değil</translation>
    </message>
    <message>
        <source>%1 does not apply to %2 alarms</source>
        <translation>%1, %2 türündeki alarmlar için geçerli değil</translation>
    </message>
    <message>
        <source>Unknown Type &quot;%1&quot;; one of %2</source>
        <translation>Bilinmeyen Type değeri “%1”; şunlardan biri olmalı: %2</translation>
    </message>
    <message>
        <source>Unknown ShutDown &quot;%1&quot;; one of %2</source>
        <translation>Bilinmeyen ShutDown değeri “%1”; şunlardan biri olmalı: %2</translation>
    </message>
    <message>
        <source>SoundLoop and SoundChimes cannot both be set</source>
        <translation>SoundLoop ve SoundChimes birlikte ayarlanamaz</translation>
    </message>
    <message>
        <source>OpenfileEn and ShutdownEn cannot both be set</source>
        <translation>OpenfileEn ve ShutdownEn birlikte ayarlanamaz</translation>
    </message>
    <message>
        <source>Weeks must be seven characters 0 or 1, Sunday first, such as 0111110</source>
        <translation>Weeks, pazardan başlayarak 0 veya 1 olan yedi karakter olmalı, örneğin 0111110</translation>
    </message>
    <message>
        <source>Day %1 does not occur in month %2</source>
        <translation>%1. gün, %2. ayda yok</translation>
    </message>
    <message>
        <source>%1 holds a control character (U+%2)</source>
        <translation>%1 bir denetim karakteri içeriyor (U+%2)</translation>
    </message>
    <message>
        <source>%1 is too long (at most %2 characters are kept)</source>
        <translation>%1 çok uzun (en fazla %2 karakter saklanır)</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot; is out of range: a time of day is from 00:00 to 23:59:59.999</source>
        <translation>%1 “%2” aralık dışında: günün saati 00:00 ile 23:59:59.999 arasındadır</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; falls outside the years %2 to %3 in local time</source>
        <translation>DateTime “%1” yerel saatte %2 ile %3 yılları arasının dışında</translation>
    </message>
    <message>
        <source>DateTime &quot;%1&quot; is too far ahead: a delay is at most %2 days (100 years)</source>
        <translation>DateTime “%1” çok ileride: bir süre en fazla %2 gündür (100 yıl)</translation>
    </message>
    <message>
        <source>%1 holds a line separator (U+%2)</source>
        <translation>%1 bir satır ayırıcı içeriyor (U+%2)</translation>
    </message>
</context>
</TS>
