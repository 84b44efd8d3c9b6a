<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>ReportLayout</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurement date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First reading at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last reading at:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With a number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows above it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows below it:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row holds a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of all readings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trend of all readings, in %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit the program?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the recorded data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 logged rows have not been saved to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 logged row has not been saved to a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numerical input errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB interface cable is securely connected, please check if the meter is ready.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record limit reached (%1 rows): choose a larger limit in Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter model (this port reads %2 frames).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> has been opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to open </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic has saved on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The graphic could not be saved on %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A page of the chart must hold at least 1 point, not %1. The page size stays %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QX-740 Interface Program Ver:2.02</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK438 Interface Program _Ver: 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK452 USB Interface Program _Ver: 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK419 Interface Program _Ver: 2.06</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK471 USB Interface Program _Ver: 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QX5190 USB Interface Program _Ver: 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RK424 Interface Program _Ver: 1.00</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved the table to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save table to specified file: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to Load File!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the %1 rows of the log with the rows of the file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open old data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save data files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log files (*.xls *.txt *.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append the file&apos;s rows after the %1 rows in the log?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave stopped: could not write to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TEST DATA REPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB interface cable is not securely connected, please check and re-try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrival of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removal of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>READ ERROR: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device VID=%1 PID=%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Serial=%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB interface cable was removed. Plug it in again, then press &quot;USB Connect&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the USB interface cable failed (%1), so no more readings arrive. Check the cable, then press &quot;USB Connect&quot; again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but this user may not open it for reading and writing. Install the udev rule that comes with the program (udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but cannot be opened for reading and writing: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::LimitPanel</name>
    <message>
        <source>Set High Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure Value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Low Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict of the reading against the limits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::LogGrid</name>
    <message>
        <source>Logged readings</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::MqttDialog</name>
    <message>
        <source>Publish to MQTT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Broker URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;CA file (mqtts):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Meter name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Announce the meter to &amp;Home Assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Stop publishing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::PortMenu</name>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no serial ports found)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::ReadingLogTable</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::ReportPainter</name>
    <message>
        <source>Reading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer cannot be painted on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>printing was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::ReportPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save the report to %1
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::RowPublisher</name>
    <message>
        <source>MQTT: connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT: connecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT: reconnecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MQTT: stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 1 row waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 rows waiting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::TFCOMM</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving was cancelled: %1 was not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading was cancelled: the %1 rows read from %2 were kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no serial port %1 on this machine (%2 found). Choose a port under Connect &gt; Port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main reading %1, secondary %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points per page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Enlarge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>START</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>STOP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo meter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limitless</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log a reading equal to the last logged one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sampling interval in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Publish to &amp;MQTT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;USB devices...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::TrendChart</name>
    <message>
        <source>Record Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qx740::UsbDevicesDialog</name>
    <message>
        <source>USB devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;HID devices present:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vendor:Product</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No device named &quot;%1&quot; (without a serial number) is present: the USB interface cable is not plugged in, or not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The USB interface cable is %1 (%2:%3), shown in bold.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
