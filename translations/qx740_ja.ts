<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ReportLayout</name>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>測定値2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>単位2</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>集計</translation>
    </message>
    <message>
        <source>Measurement date:</source>
        <translation>測定日:</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>記録なし</translation>
    </message>
    <message>
        <source>First reading at:</source>
        <translation>最初の測定:</translation>
    </message>
    <message>
        <source>Last reading at:</source>
        <translation>最後の測定:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>With a number:</source>
        <translation>数値のある行:</translation>
    </message>
    <message>
        <source>High limit:</source>
        <translation>上限値:</translation>
    </message>
    <message>
        <source>Rows above it:</source>
        <translation>上限を超えた行:</translation>
    </message>
    <message>
        <source>Low limit:</source>
        <translation>下限値:</translation>
    </message>
    <message>
        <source>Rows below it:</source>
        <translation>下限未満の行:</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小値</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大値</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均値</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>No row holds a number.</source>
        <translation>数値のある行はありません。</translation>
    </message>
    <message>
        <source>Trend of all readings</source>
        <translation>全測定値の推移</translation>
    </message>
    <message>
        <source>Trend of all readings, in %1</source>
        <translation>全測定値の推移 (%1)</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Exit the program?</source>
        <translation>プログラムを終了しますか？</translation>
    </message>
    <message>
        <source>Clear the recorded data?</source>
        <translation>記録したデータを消去しますか？</translation>
    </message>
    <message>
        <source>%1 logged rows have not been saved to a file.</source>
        <translation>記録した %1 行はまだファイルに保存されていません。</translation>
    </message>
    <message>
        <source>1 logged row has not been saved to a file.</source>
        <translation>記録した 1 行はまだファイルに保存されていません。</translation>
    </message>
    <message>
        <source>Numerical input errors</source>
        <translation>数値の入力エラー</translation>
    </message>
    <message>
        <source>USB interface cable is securely connected, please check if the meter is ready.</source>
        <translation>USB インターフェイスケーブルは正しく接続されています。測定器の準備ができているか確認してください。</translation>
    </message>
    <message>
        <source>Record limit reached (%1 rows): choose a larger limit in Record</source>
        <translation>記録数の上限 (%1 行) に達しました: 「記録」メニューでより大きい上限を選んでください</translation>
    </message>
    <message>
        <source>Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter model (this port reads %2 frames).</source>
        <translation>データは届いていますが、5 秒間測定器のフレームがありません: ポートの通信速度 (%1 bit/s) と測定器の機種を確認してください (このポートは %2 のフレームを読み取ります)。</translation>
    </message>
    <message>
        <source> has been opened!</source>
        <translation> はすでに開かれています!</translation>
    </message>
    <message>
        <source>Failed to open </source>
        <translation>ポートを開けませんでした: </translation>
    </message>
    <message>
        <source>Graphic has saved on %1</source>
        <translation>グラフを %1 に保存しました</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>ビットマップ (*.bmp)</translation>
    </message>
    <message>
        <source>The graphic could not be saved on %1: %2</source>
        <translation>グラフを %1 に保存できませんでした: %2</translation>
    </message>
    <message>
        <source>A page of the chart must hold at least 1 point, not %1. The page size stays %2.</source>
        <translation>グラフの 1 ページには 1 点以上が必要です (%1 は指定できません)。ページサイズは %2 のままです。</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>NG</translation>
    </message>
    <message>
        <source>QX-740 Interface Program Ver:2.02</source>
        <translation>QX-740 インターフェイスプログラム Ver:2.02</translation>
    </message>
    <message>
        <source>RK438 Interface Program _Ver: 1.00</source>
        <translation>RK438 インターフェイスプログラム _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK452 USB Interface Program _Ver: 1.00</source>
        <translation>RK452 USB インターフェイスプログラム _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK419 Interface Program _Ver: 2.06</source>
        <translation>RK419 インターフェイスプログラム _Ver: 2.06</translation>
    </message>
    <message>
        <source>RK471 USB Interface Program _Ver: 1.00</source>
        <translation>RK471 USB インターフェイスプログラム _Ver: 1.00</translation>
    </message>
    <message>
        <source>QX5190 USB Interface Program _Ver: 1.00</source>
        <translation>QX5190 USB インターフェイスプログラム _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK424 Interface Program _Ver: 1.00</source>
        <translation>RK424 インターフェイスプログラム _Ver: 1.00</translation>
    </message>
    <message>
        <source>Saved the table to </source>
        <translation>表を保存しました: </translation>
    </message>
    <message>
        <source>Could not save table to specified file: </source>
        <translation>指定したファイルに表を保存できませんでした: </translation>
    </message>
    <message>
        <source>Failed to Load File!</source>
        <translation>ファイルを読み込めませんでした!</translation>
    </message>
    <message>
        <source>Replace the %1 rows of the log with the rows of the file?</source>
        <translation>ログの %1 行をファイルの行で置き換えますか？</translation>
    </message>
    <message>
        <source>Open old data files</source>
        <translation>過去のデータファイルを開く</translation>
    </message>
    <message>
        <source>Save data files</source>
        <translation>データファイルの保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)</source>
        <translation>Excel ファイル (*.xls);;テキストファイル (*.txt);;XML データパケット (*.xml)</translation>
    </message>
    <message>
        <source>Log files (*.xls *.txt *.xml)</source>
        <translation>ログファイル (*.xls *.txt *.xml)</translation>
    </message>
    <message>
        <source>Append the file&apos;s rows after the %1 rows in the log?</source>
        <translation>ファイルの行をログの %1 行の後に追加しますか？</translation>
    </message>
    <message>
        <source>Autosave...</source>
        <translation>自動保存...</translation>
    </message>
    <message>
        <source>Autosave stopped: could not write to </source>
        <translation>自動保存を停止しました。書き込めません: </translation>
    </message>
    <message>
        <source>TEST DATA REPORT</source>
        <translation>測定データ報告書</translation>
    </message>
    <message>
        <source>Print Date:</source>
        <translation>印刷日:</translation>
    </message>
    <message>
        <source>The Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>USB Connect</source>
        <translation>USB 接続</translation>
    </message>
    <message>
        <source>USB interface cable is not securely connected, please check and re-try.</source>
        <translation>USB インターフェイスケーブルが正しく接続されていません。確認してからやり直してください。</translation>
    </message>
    <message>
        <source>Arrival of </source>
        <translation>接続: </translation>
    </message>
    <message>
        <source>Removal of </source>
        <translation>取り外し: </translation>
    </message>
    <message>
        <source>READ ERROR: %1 (%2)</source>
        <translation>読み取りエラー: %1 (%2)</translation>
    </message>
    <message>
        <source>Device VID=%1 PID=%2</source>
        <translation>デバイス VID=%1 PID=%2</translation>
    </message>
    <message>
        <source> (Serial=%1)</source>
        <translation> (シリアル番号=%1)</translation>
    </message>
    <message>
        <source>The USB interface cable was removed. Plug it in again, then press &quot;USB Connect&quot;.</source>
        <translation>USB インターフェイスケーブルが取り外されました。もう一度差し込んでから「USB 接続」を押してください。</translation>
    </message>
    <message>
        <source>Reading the USB interface cable failed (%1), so no more readings arrive. Check the cable, then press &quot;USB Connect&quot; again.</source>
        <translation>USB インターフェイスケーブルからの読み取りに失敗したため (%1)、測定値を受信できなくなりました。ケーブルを確認してから、もう一度「USB 接続」を押してください。</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but this user may not open it for reading and writing. Install the udev rule that comes with the program (udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in again.</source>
        <translation>USB インターフェイスケーブルは見つかりましたが (%1)、このユーザーには読み書き用に開く権限がありません。プログラム付属の udev ルール (udev/60-qx740-usb-cable.rules、README を参照) をインストールしてから、ケーブルを抜いて差し直してください。</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but cannot be opened for reading and writing: %2</source>
        <translation>USB インターフェイスケーブルは見つかりましたが (%1)、読み書き用に開けません: %2</translation>
    </message>
</context>
<context>
    <name>qx740::LimitPanel</name>
    <message>
        <source>Set High Limit:</source>
        <translation>上限設定値:</translation>
    </message>
    <message>
        <source>Measure Value:</source>
        <translation>測定値:</translation>
    </message>
    <message>
        <source>Set Low Limit:</source>
        <translation>下限設定値:</translation>
    </message>
    <message>
        <source>Please enter a number here.</source>
        <translation>ここに数値を入力してください。</translation>
    </message>
    <message>
        <source>Verdict of the reading against the limits</source>
        <translation>上下限値に対する測定値の判定</translation>
    </message>
</context>
<context>
    <name>qx740::LogGrid</name>
    <message>
        <source>Logged readings</source>
        <translation>記録した測定値</translation>
    </message>
</context>
<context>
    <name>qx740::MqttDialog</name>
    <message>
        <source>Publish to MQTT</source>
        <translation>MQTT に送信</translation>
    </message>
    <message>
        <source>&amp;Broker URL:</source>
        <translation>ブローカー URL(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>ユーザー(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>パスワード(&amp;P):</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>システムの証明書</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>参照(&amp;R)...</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA 証明書</translation>
    </message>
    <message>
        <source>&amp;CA file (mqtts):</source>
        <translation>CA ファイル (mqtts)(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Meter name:</source>
        <translation>測定器名(&amp;M):</translation>
    </message>
    <message>
        <source>Announce the meter to &amp;Home Assistant</source>
        <translation>測定器を Home Assistant に登録(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>送信開始(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop publishing</source>
        <translation>送信停止(&amp;S)</translation>
    </message>
</context>
<context>
    <name>qx740::PortMenu</name>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>(no serial ports found)</source>
        <translation>(シリアルポートが見つかりません)</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>その他...</translation>
    </message>
    <message>
        <source>Other: %1</source>
        <translation>その他: %1</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>シリアルポート</translation>
    </message>
    <message>
        <source>Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):</source>
        <translation>デバイスのパス (例: /dev/ttyUSB0 または /dev/serial/by-id/...):</translation>
    </message>
</context>
<context>
    <name>qx740::ReadingLogTable</name>
    <message>
        <source>No</source>
        <translation>番号</translation>
    </message>
    <message>
        <source>time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>測定値2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>単位2</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPainter</name>
    <message>
        <source>Reading</source>
        <translation>測定番号</translation>
    </message>
    <message>
        <source>the printer cannot be painted on</source>
        <translation>プリンターに描画できません</translation>
    </message>
    <message>
        <source>printing was stopped</source>
        <translation>印刷が中止されました</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>ページを完成できませんでした</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>印刷プレビュー - %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>印刷(&amp;P)...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>PDF として保存(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>最初(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>前へ(&amp;R)</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> / %1</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>最後(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>縮小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>拡大(&amp;I)</translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation>幅に合わせる(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷中...</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>報告書を印刷できませんでした: %1</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>保存中...</translation>
    </message>
    <message>
        <source>Could not save the report to %1
%2</source>
        <translation>報告書を %1 に保存できませんでした
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>PDF として保存</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF ファイル (*.pdf)</translation>
    </message>
</context>
<context>
    <name>qx740::RowPublisher</name>
    <message>
        <source>MQTT: connected</source>
        <translation>MQTT: 接続済み</translation>
    </message>
    <message>
        <source>MQTT: connecting</source>
        <translation>MQTT: 接続中</translation>
    </message>
    <message>
        <source>MQTT: reconnecting</source>
        <translation>MQTT: 再接続中</translation>
    </message>
    <message>
        <source>MQTT: stopped</source>
        <translation>MQTT: 停止</translation>
    </message>
    <message>
        <source>, 1 row waiting</source>
        <translation>、送信待ち 1 行</translation>
    </message>
    <message>
        <source>, %1 rows waiting</source>
        <translation>、送信待ち %1 行</translation>
    </message>
</context>
<context>
    <name>qx740::TFCOMM</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>ログを %1 に保存中...</translation>
    </message>
    <message>
        <source>Saving was cancelled: %1 was not written.</source>
        <translation>保存を中止しました: %1 は書き込まれていません。</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 を読み込み中...</translation>
    </message>
    <message>
        <source>Loading was cancelled: the %1 rows read from %2 were kept.</source>
        <translation>読み込みを中止しました: %2 から読み込んだ %1 行は保持しました。</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自動保存</translation>
    </message>
    <message>
        <source>There is no serial port %1 on this machine (%2 found). Choose a port under Connect &gt; Port.</source>
        <translation>このコンピューターにシリアルポート %1 はありません (見つかったポート: %2)。「接続」&gt;「ポート」でポートを選んでください。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Main reading %1, secondary %2</source>
        <translation>主測定値 %1、副測定値 %2</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>塗り</translation>
    </message>
    <message>
        <source>Graphic Fill</source>
        <translation>グラフの塗りつぶし</translation>
    </message>
    <message>
        <source>Points per page</source>
        <translation>1 ページの点数</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>First</source>
        <translation>最初</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>Page No.</source>
        <translation>ページ番号</translation>
    </message>
    <message>
        <source>Graphic Enlarge</source>
        <translation>グラフ拡大</translation>
    </message>
    <message>
        <source>Graphic Restore</source>
        <translation>グラフを元に戻す</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG 図 (*.svg)</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>測定間隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>接続</translation>
    </message>
    <message>
        <source>START</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Demo meter</source>
        <translation>デモ測定器</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最後</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>フルスケール</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>記録</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>印刷...</translation>
    </message>
    <message>
        <source>limitless</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>繰り返し</translation>
    </message>
    <message>
        <source>Log a reading equal to the last logged one</source>
        <translation>直前に記録した値と同じ測定値も記録する</translation>
    </message>
    <message>
        <source>Sampling interval in seconds</source>
        <translation>測定間隔 (秒)</translation>
    </message>
    <message>
        <source>Close Data</source>
        <translation>データを消去</translation>
    </message>
    <message>
        <source>Publish to &amp;MQTT...</source>
        <translation>MQTT に送信(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;USB devices...</source>
        <translation>USB デバイス(&amp;U)...</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>Graphic menu</comment>
        <translation>塗りつぶし</translation>
    </message>
</context>
<context>
    <name>qx740::TrendChart</name>
    <message>
        <source>Record Number</source>
        <translation>記録番号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>測定値</translation>
    </message>
</context>
<context>
    <name>qx740::UsbDevicesDialog</name>
    <message>
        <source>USB devices</source>
        <translation>USB デバイス</translation>
    </message>
    <message>
        <source>&amp;HID devices present:</source>
        <translation>接続中の HID デバイス(&amp;H):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Vendor:Product</source>
        <translation>ベンダー:製品</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>デバイスノード</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>イベント(&amp;E):</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>クリア(&amp;L)</translation>
    </message>
    <message>
        <source>No device named &quot;%1&quot; (without a serial number) is present: the USB interface cable is not plugged in, or not found.</source>
        <translation>&quot;%1&quot; という名前の (シリアル番号のない) デバイスがありません: USB インターフェイスケーブルが差し込まれていないか、見つかりません。</translation>
    </message>
    <message>
        <source>The USB interface cable is %1 (%2:%3), shown in bold.</source>
        <translation>USB インターフェイスケーブルは %1 (%2:%3) で、太字で表示されています。</translation>
    </message>
</context>
</TS>
