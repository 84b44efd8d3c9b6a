<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>ReportLayout</name>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>数值2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>单位2</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>汇总</translation>
    </message>
    <message>
        <source>Measurement date:</source>
        <translation>测量日期:</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>未记录</translation>
    </message>
    <message>
        <source>First reading at:</source>
        <translation>首个读数时间:</translation>
    </message>
    <message>
        <source>Last reading at:</source>
        <translation>末个读数时间:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>行数:</translation>
    </message>
    <message>
        <source>With a number:</source>
        <translation>含数值的行:</translation>
    </message>
    <message>
        <source>High limit:</source>
        <translation>上限:</translation>
    </message>
    <message>
        <source>Rows above it:</source>
        <translation>高于上限的行:</translation>
    </message>
    <message>
        <source>Low limit:</source>
        <translation>下限:</translation>
    </message>
    <message>
        <source>Rows below it:</source>
        <translation>低于下限的行:</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>最小值</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>最大值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <source>No row holds a number.</source>
        <translation>没有任何行含有数值。</translation>
    </message>
    <message>
        <source>Trend of all readings</source>
        <translation>全部读数趋势</translation>
    </message>
    <message>
        <source>Trend of all readings, in %1</source>
        <translation>全部读数趋势，单位 %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Exit the program?</source>
        <translation>确定要退出程序吗？</translation>
    </message>
    <message>
        <source>Clear the recorded data?</source>
        <translation>确定要清除已记录的数据吗？</translation>
    </message>
    <message>
        <source>%1 logged rows have not been saved to a file.</source>
        <translation>有 %1 行记录尚未保存到文件。</translation>
    </message>
    <message>
        <source>1 logged row has not been saved to a file.</source>
        <translation>有 1 行记录尚未保存到文件。</translation>
    </message>
    <message>
        <source>Numerical input errors</source>
        <translation>数值输入错误</translation>
    </message>
    <message>
        <source>USB interface cable is securely connected, please check if the meter is ready.</source>
        <translation>USB 接口线已连接牢固，请检查仪表是否已就绪。</translation>
    </message>
    <message>
        <source>Record limit reached (%1 rows): choose a larger limit in Record</source>
        <translation>已达到记录上限（%1 行）：请在“记录”菜单中选择更大的上限</translation>
    </message>
    <message>
        <source>Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter model (this port reads %2 frames).</source>
        <translation>有数据到达，但 5 秒内没有仪表数据帧：请检查端口速率（%1 bit/s）和仪表型号（此端口读取 %2 数据帧）。</translation>
    </message>
    <message>
        <source> has been opened!</source>
        <translation> 已被打开！</translation>
    </message>
    <message>
        <source>Failed to open </source>
        <translation>无法打开 </translation>
    </message>
    <message>
        <source>Graphic has saved on %1</source>
        <translation>图形已保存到 %1</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>位图 (*.bmp)</translation>
    </message>
    <message>
        <source>The graphic could not be saved on %1: %2</source>
        <translation>无法将图形保存到 %1：%2</translation>
    </message>
    <message>
        <source>A page of the chart must hold at least 1 point, not %1. The page size stays %2.</source>
        <translation>图表每页至少需要 1 个点，不能为 %1。每页点数仍为 %2。</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>合格</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>超限</translation>
    </message>
    <message>
        <source>QX-740 Interface Program Ver:2.02</source>
        <translation>QX-740 接口程序 Ver:2.02</translation>
    </message>
    <message>
        <source>RK438 Interface Program _Ver: 1.00</source>
        <translation>RK438 接口程序 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK452 USB Interface Program _Ver: 1.00</source>
        <translation>RK452 USB 接口程序 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK419 Interface Program _Ver: 2.06</source>
        <translation>RK419 接口程序 _Ver: 2.06</translation>
    </message>
    <message>
        <source>RK471 USB Interface Program _Ver: 1.00</source>
        <translation>RK471 USB 接口程序 _Ver: 1.00</translation>
    </message>
    <message>
        <source>QX5190 USB Interface Program _Ver: 1.00</source>
        <translation>QX5190 USB 接口程序 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK424 Interface Program _Ver: 1.00</source>
        <translation>RK424 接口程序 _Ver: 1.00</translation>
    </message>
    <message>
        <source>Saved the table to </source>
        <translation>表格已保存到 </translation>
    </message>
    <message>
        <source>Could not save table to specified file: </source>
        <translation>无法将表格保存到指定文件: </translation>
    </message>
    <message>
        <source>Failed to Load File!</source>
        <translation>加载文件失败！</translation>
    </message>
    <message>
        <source>Replace the %1 rows of the log with the rows of the file?</source>
        <translation>要用文件中的行替换记录中的 %1 行吗？</translation>
    </message>
    <message>
        <source>Open old data files</source>
        <translation>打开历史数据文件</translation>
    </message>
    <message>
        <source>Save data files</source>
        <translation>保存数据文件</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)</source>
        <translation>Excel 文件(*.xls);;文本文件(*.txt);;XML 数据包 (*.xml)</translation>
    </message>
    <message>
        <source>Log files (*.xls *.txt *.xml)</source>
        <translation>记录文件 (*.xls *.txt *.xml)</translation>
    </message>
    <message>
        <source>Append the file&apos;s rows after the %1 rows in the log?</source>
        <translation>要将文件中的行追加到记录中现有的 %1 行之后吗？</translation>
    </message>
    <message>
        <source>Autosave...</source>
        <translation>自动保存...</translation>
    </message>
    <message>
        <source>Autosave stopped: could not write to </source>
        <translation>自动保存已停止：无法写入 </translation>
    </message>
    <message>
        <source>TEST DATA REPORT</source>
        <translation>测试数据报告</translation>
    </message>
    <message>
        <source>Print Date:</source>
        <translation>打印日期:</translation>
    </message>
    <message>
        <source>The Page</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>/</translation>
    </message>
    <message>
        <source>USB Connect</source>
        <translation>USB 连接</translation>
    </message>
    <message>
        <source>USB interface cable is not securely connected, please check and re-try.</source>
        <translation>USB 接口线未连接牢固，请检查后重试。</translation>
    </message>
    <message>
        <source>Arrival of </source>
        <translation>已接入 </translation>
    </message>
    <message>
        <source>Removal of </source>
        <translation>已移除 </translation>
    </message>
    <message>
        <source>READ ERROR: %1 (%2)</source>
        <translation>读取错误：%1 (%2)</translation>
    </message>
    <message>
        <source>Device VID=%1 PID=%2</source>
        <translation>设备 VID=%1 PID=%2</translation>
    </message>
    <message>
        <source> (Serial=%1)</source>
        <translation> (序列号=%1)</translation>
    </message>
    <message>
        <source>The USB interface cable was removed. Plug it in again, then press &quot;USB Connect&quot;.</source>
        <translation>USB 接口线已被拔出。请重新插入，然后按“USB 连接”。</translation>
    </message>
    <message>
        <source>Reading the USB interface cable failed (%1), so no more readings arrive. Check the cable, then press &quot;USB Connect&quot; again.</source>
        <translation>读取 USB 接口线失败（%1），因此不会再收到读数。请检查接口线，然后再次按“USB 连接”。</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but this user may not open it for reading and writing. Install the udev rule that comes with the program (udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in again.</source>
        <translation>USB 接口线已存在（%1），但当前用户无权以读写方式打开它。请安装程序附带的 udev 规则（udev/60-qx740-usb-cable.rules，参见 README），然后拔下接口线并重新插入。</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but cannot be opened for reading and writing: %2</source>
        <translation>USB 接口线已存在（%1），但无法以读写方式打开：%2</translation>
    </message>
</context>
<context>
    <name>qx740::LimitPanel</name>
    <message>
        <source>Set High Limit:</source>
        <translation>设定上限:</translation>
    </message>
    <message>
        <source>Measure Value:</source>
        <translation>测量值:</translation>
    </message>
    <message>
        <source>Set Low Limit:</source>
        <translation>设定下限:</translation>
    </message>
    <message>
        <source>Please enter a number here.</source>
        <translation>请在此处输入数字。</translation>
    </message>
    <message>
        <source>Verdict of the reading against the limits</source>
        <translation>读数相对于上下限的判定结果</translation>
    </message>
</context>
<context>
    <name>qx740::LogGrid</name>
    <message>
        <source>Logged readings</source>
        <translation>已记录的读数</translation>
    </message>
</context>
<context>
    <name>qx740::MqttDialog</name>
    <message>
        <source>Publish to MQTT</source>
        <translation>发布到 MQTT</translation>
    </message>
    <message>
        <source>&amp;Broker URL:</source>
        <translation>代理 URL(&amp;B):</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>用户名(&amp;U):</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>密码(&amp;P):</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>系统证书</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>浏览(&amp;R)...</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA 证书</translation>
    </message>
    <message>
        <source>&amp;CA file (mqtts):</source>
        <translation>CA 文件 (mqtts)(&amp;C):</translation>
    </message>
    <message>
        <source>&amp;Meter name:</source>
        <translation>仪表名称(&amp;M):</translation>
    </message>
    <message>
        <source>Announce the meter to &amp;Home Assistant</source>
        <translation>向 Home Assistant 通告此仪表(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>发布(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Stop publishing</source>
        <translation>停止发布(&amp;S)</translation>
    </message>
</context>
<context>
    <name>qx740::PortMenu</name>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>(no serial ports found)</source>
        <translation>（未找到串口）</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>其他...</translation>
    </message>
    <message>
        <source>Other: %1</source>
        <translation>其他: %1</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):</source>
        <translation>设备路径（例如 /dev/ttyUSB0 或 /dev/serial/by-id/...）:</translation>
    </message>
</context>
<context>
    <name>qx740::ReadingLogTable</name>
    <message>
        <source>No</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>数值2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>单位2</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPainter</name>
    <message>
        <source>Reading</source>
        <translation>读数序号</translation>
    </message>
    <message>
        <source>the printer cannot be painted on</source>
        <translation>无法在打印机上绘制</translation>
    </message>
    <message>
        <source>printing was stopped</source>
        <translation>打印已中止</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>无法完成页面输出</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>打印预览 - %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>另存为 PDF(&amp;D)...</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>第一页(&amp;F)</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>上一页(&amp;R)</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> / %1</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>下一页(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>最后一页(&amp;L)</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>缩小(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>放大(&amp;I)</translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation>适应宽度(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>无法打印报告：%1</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>正在保存...</translation>
    </message>
    <message>
        <source>Could not save the report to %1
%2</source>
        <translation>无法将报告保存到 %1
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>另存为 PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF 文件(*.pdf)</translation>
    </message>
</context>
<context>
    <name>qx740::RowPublisher</name>
    <message>
        <source>MQTT: connected</source>
        <translation>MQTT: 已连接</translation>
    </message>
    <message>
        <source>MQTT: connecting</source>
        <translation>MQTT: 正在连接</translation>
    </message>
    <message>
        <source>MQTT: reconnecting</source>
        <translation>MQTT: 正在重新连接</translation>
    </message>
    <message>
        <source>MQTT: stopped</source>
        <translation>MQTT: 已停止</translation>
    </message>
    <message>
        <source>, 1 row waiting</source>
        <translation>，1 行待发送</translation>
    </message>
    <message>
        <source>, %1 rows waiting</source>
        <translation>，%1 行待发送</translation>
    </message>
</context>
<context>
    <name>qx740::TFCOMM</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>正在将记录保存到 %1...</translation>
    </message>
    <message>
        <source>Saving was cancelled: %1 was not written.</source>
        <translation>已取消保存：未写入 %1。</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>正在加载 %1...</translation>
    </message>
    <message>
        <source>Loading was cancelled: the %1 rows read from %2 were kept.</source>
        <translation>已取消加载：已保留从 %2 读取的 %1 行。</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>自动保存</translation>
    </message>
    <message>
        <source>There is no serial port %1 on this machine (%2 found). Choose a port under Connect &gt; Port.</source>
        <translation>本机没有串口 %1（共找到 %2 个串口）。请在“连接 &gt; 端口”中选择端口。</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Main reading %1, secondary %2</source>
        <translation>主读数 %1，副读数 %2</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Graphic Fill</source>
        <translation>图形填充</translation>
    </message>
    <message>
        <source>Points per page</source>
        <translation>每页点数</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>First</source>
        <translation>第一页</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一页</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一页</translation>
    </message>
    <message>
        <source>last</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>Page No.</source>
        <translation>页码</translation>
    </message>
    <message>
        <source>Graphic Enlarge</source>
        <translation>图形放大</translation>
    </message>
    <message>
        <source>Graphic Restore</source>
        <translation>图形还原</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG 矢量图 (*.svg)</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>采样间隔</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>START</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Demo meter</source>
        <translation>演示仪表</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>图形</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>最后一页</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>满量程</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>记录</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>打开...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>打印...</translation>
    </message>
    <message>
        <source>limitless</source>
        <translation>无限制</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>重复</translation>
    </message>
    <message>
        <source>Log a reading equal to the last logged one</source>
        <translation>记录与上一条记录相同的读数</translation>
    </message>
    <message>
        <source>Sampling interval in seconds</source>
        <translation>采样间隔（秒）</translation>
    </message>
    <message>
        <source>Close Data</source>
        <translation>清除数据</translation>
    </message>
    <message>
        <source>Publish to &amp;MQTT...</source>
        <translation>发布到 MQTT(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;USB devices...</source>
        <translation>USB 设备(&amp;U)...</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>Graphic menu</comment>
        <translation>填充</translation>
    </message>
</context>
<context>
    <name>qx740::TrendChart</name>
    <message>
        <source>Record Number</source>
        <translation>记录序号</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>数值</translation>
    </message>
</context>
<context>
    <name>qx740::UsbDevicesDialog</name>
    <message>
        <source>USB devices</source>
        <translation>USB 设备</translation>
    </message>
    <message>
        <source>&amp;HID devices present:</source>
        <translation>现有 HID 设备(&amp;H):</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Vendor:Product</source>
        <translation>厂商:产品</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>设备节点</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>事件(&amp;E):</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>清除(&amp;L)</translation>
    </message>
    <message>
        <source>No device named &quot;%1&quot; (without a serial number) is present: the USB interface cable is not plugged in, or not found.</source>
        <translation>没有名为“%1”（无序列号）的设备：USB 接口线未插入或未找到。</translation>
    </message>
    <message>
        <source>The USB interface cable is %1 (%2:%3), shown in bold.</source>
        <translation>USB 接口线为 %1 (%2:%3)，以粗体显示。</translation>
    </message>
</context>
</TS>
