<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ReportLayout</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Einheit2</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>ZUSAMMENFASSUNG</translation>
    </message>
    <message>
        <source>Measurement date:</source>
        <translation>Messdatum:</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>nicht erfasst</translation>
    </message>
    <message>
        <source>First reading at:</source>
        <translation>Erster Messwert:</translation>
    </message>
    <message>
        <source>Last reading at:</source>
        <translation>Letzter Messwert:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>With a number:</source>
        <translation>Mit Zahlenwert:</translation>
    </message>
    <message>
        <source>High limit:</source>
        <translation>Obergrenze:</translation>
    </message>
    <message>
        <source>Rows above it:</source>
        <translation>Zeilen darüber:</translation>
    </message>
    <message>
        <source>Low limit:</source>
        <translation>Untergrenze:</translation>
    </message>
    <message>
        <source>Rows below it:</source>
        <translation>Zeilen darunter:</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>No row holds a number.</source>
        <translation>Keine Zeile enthält eine Zahl.</translation>
    </message>
    <message>
        <source>Trend of all readings</source>
        <translation>Verlauf aller Messwerte</translation>
    </message>
    <message>
        <source>Trend of all readings, in %1</source>
        <translation>Verlauf aller Messwerte, in %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Exit the program?</source>
        <translation>Programm beenden?</translation>
    </message>
    <message>
        <source>Clear the recorded data?</source>
        <translation>Aufgezeichnete Daten löschen?</translation>
    </message>
    <message>
        <source>%1 logged rows have not been saved to a file.</source>
        <translation>%1 aufgezeichnete Zeilen wurden noch nicht in einer Datei gespeichert.</translation>
    </message>
    <message>
        <source>1 logged row has not been saved to a file.</source>
        <translation>1 aufgezeichnete Zeile wurde noch nicht in einer Datei gespeichert.</translation>
    </message>
    <message>
        <source>Numerical input errors</source>
        <translation>Fehlerhafte Zahleneingabe</translation>
    </message>
    <message>
        <source>USB interface cable is securely connected, please check if the meter is ready.</source>
        <translation>Das USB-Schnittstellenkabel ist fest angeschlossen. Bitte prüfen Sie, ob das Messgerät bereit ist.</translation>
    </message>
    <message>
        <source>Record limit reached (%1 rows): choose a larger limit in Record</source>
        <translation>Aufzeichnungsgrenze erreicht (%1 Zeilen): Wählen Sie unter Aufzeichnung eine höhere Grenze</translation>
    </message>
    <message>
        <source>Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter model (this port reads %2 frames).</source>
        <translation>Es kommen Bytes an, aber seit 5 s keine Messgerät-Frames: Prüfen Sie die Portgeschwindigkeit (%1 bit/s) und das Messgerätemodell (dieser Port liest Frames vom Typ %2).</translation>
    </message>
    <message>
        <source> has been opened!</source>
        <translation> wurde geöffnet!</translation>
    </message>
    <message>
        <source>Failed to open </source>
        <translation>Fehler beim Öffnen von </translation>
    </message>
    <message>
        <source>Graphic has saved on %1</source>
        <translation>Grafik gespeichert unter %1</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap-Bilder (*.bmp)</translation>
    </message>
    <message>
        <source>The graphic could not be saved on %1: %2</source>
        <translation>Die Grafik konnte nicht unter %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>A page of the chart must hold at least 1 point, not %1. The page size stays %2.</source>
        <translation>Eine Diagrammseite muss mindestens 1 Punkt enthalten, nicht %1. Die Seitengröße bleibt %2.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>i.O.</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>n.i.O.</translation>
    </message>
    <message>
        <source>QX-740 Interface Program Ver:2.02</source>
        <translation>QX-740 Schnittstellenprogramm Ver:2.02</translation>
    </message>
    <message>
        <source>RK438 Interface Program _Ver: 1.00</source>
        <translation>RK438 Schnittstellenprogramm _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK452 USB Interface Program _Ver: 1.00</source>
        <translation>RK452 USB-Schnittstellenprogramm _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK419 Interface Program _Ver: 2.06</source>
        <translation>RK419 Schnittstellenprogramm _Ver: 2.06</translation>
    </message>
    <message>
        <source>RK471 USB Interface Program _Ver: 1.00</source>
        <translation>RK471 USB-Schnittstellenprogramm _Ver: 1.00</translation>
    </message>
    <message>
        <source>QX5190 USB Interface Program _Ver: 1.00</source>
        <translation>QX5190 USB-Schnittstellenprogramm _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK424 Interface Program _Ver: 1.00</source>
        <translation>RK424 Schnittstellenprogramm _Ver: 1.00</translation>
    </message>
    <message>
        <source>Saved the table to </source>
        <translation>Tabelle gespeichert unter </translation>
    </message>
    <message>
        <source>Could not save table to specified file: </source>
        <translation>Die Tabelle konnte nicht in der angegebenen Datei gespeichert werden: </translation>
    </message>
    <message>
        <source>Failed to Load File!</source>
        <translation>Datei konnte nicht geladen werden!</translation>
    </message>
    <message>
        <source>Replace the %1 rows of the log with the rows of the file?</source>
        <translation>Die %1 Zeilen des Protokolls durch die Zeilen der Datei ersetzen?</translation>
    </message>
    <message>
        <source>Open old data files</source>
        <translation>Alte Datendateien öffnen</translation>
    </message>
    <message>
        <source>Save data files</source>
        <translation>Datendateien speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)</source>
        <translation>Excel-Datei(*.xls);;Textdatei(*.txt);;XML-Datenpaket (*.xml)</translation>
    </message>
    <message>
        <source>Log files (*.xls *.txt *.xml)</source>
        <translation>Protokolldateien (*.xls *.txt *.xml)</translation>
    </message>
    <message>
        <source>Append the file&apos;s rows after the %1 rows in the log?</source>
        <translation>Die Zeilen der Datei nach den %1 Zeilen des Protokolls anhängen?</translation>
    </message>
    <message>
        <source>Autosave...</source>
        <translation>Automatisch speichern...</translation>
    </message>
    <message>
        <source>Autosave stopped: could not write to </source>
        <translation>Automatisches Speichern beendet: Schreiben nicht möglich in </translation>
    </message>
    <message>
        <source>TEST DATA REPORT</source>
        <translation>PRÜFDATENBERICHT</translation>
    </message>
    <message>
        <source>Print Date:</source>
        <translation>Gedruckt:</translation>
    </message>
    <message>
        <source>The Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>von</translation>
    </message>
    <message>
        <source>USB Connect</source>
        <translation>USB verbinden</translation>
    </message>
    <message>
        <source>USB interface cable is not securely connected, please check and re-try.</source>
        <translation>Das USB-Schnittstellenkabel ist nicht fest angeschlossen. Bitte prüfen und erneut versuchen.</translation>
    </message>
    <message>
        <source>Arrival of </source>
        <translation>Angeschlossen: </translation>
    </message>
    <message>
        <source>Removal of </source>
        <translation>Entfernt: </translation>
    </message>
    <message>
        <source>READ ERROR: %1 (%2)</source>
        <translation>LESEFEHLER: %1 (%2)</translation>
    </message>
    <message>
        <source>Device VID=%1 PID=%2</source>
        <translation>Gerät VID=%1 PID=%2</translation>
    </message>
    <message>
        <source> (Serial=%1)</source>
        <translation> (Seriennr.=%1)</translation>
    </message>
    <message>
        <source>The USB interface cable was removed. Plug it in again, then press &quot;USB Connect&quot;.</source>
        <translation>Das USB-Schnittstellenkabel wurde entfernt. Stecken Sie es wieder ein und drücken Sie dann „USB verbinden“.</translation>
    </message>
    <message>
        <source>Reading the USB interface cable failed (%1), so no more readings arrive. Check the cable, then press &quot;USB Connect&quot; again.</source>
        <translation>Das Lesen vom USB-Schnittstellenkabel ist fehlgeschlagen (%1), daher kommen keine Messwerte mehr an. Prüfen Sie das Kabel und drücken Sie dann erneut „USB verbinden“.</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but this user may not open it for reading and writing. Install the udev rule that comes with the program (udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in again.</source>
        <translation>Das USB-Schnittstellenkabel ist vorhanden (%1), aber dieser Benutzer darf es nicht zum Lesen und Schreiben öffnen. Installieren Sie die mitgelieferte udev-Regel (udev/60-qx740-usb-cable.rules, siehe README), ziehen Sie dann das Kabel ab und stecken Sie es wieder ein.</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but cannot be opened for reading and writing: %2</source>
        <translation>Das USB-Schnittstellenkabel ist vorhanden (%1), kann aber nicht zum Lesen und Schreiben geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>qx740::LimitPanel</name>
    <message>
        <source>Set High Limit:</source>
        <translation>Obergrenze:</translation>
    </message>
    <message>
        <source>Measure Value:</source>
        <translation>Messwert:</translation>
    </message>
    <message>
        <source>Set Low Limit:</source>
        <translation>Untergrenze:</translation>
    </message>
    <message>
        <source>Please enter a number here.</source>
        <translation>Bitte geben Sie hier eine Zahl ein.</translation>
    </message>
    <message>
        <source>Verdict of the reading against the limits</source>
        <translation>Bewertung des Messwerts anhand der Grenzwerte</translation>
    </message>
</context>
<context>
    <name>qx740::LogGrid</name>
    <message>
        <source>Logged readings</source>
        <translation>Aufgezeichnete Messwerte</translation>
    </message>
</context>
<context>
    <name>qx740::MqttDialog</name>
    <message>
        <source>Publish to MQTT</source>
        <translation>An MQTT veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Broker URL:</source>
        <translation>&amp;Broker-URL:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>Ben&amp;utzer:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>Zertifikate des Systems</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Durch&amp;suchen...</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>CA-Zertifikate</translation>
    </message>
    <message>
        <source>&amp;CA file (mqtts):</source>
        <translation>&amp;CA-Datei (mqtts):</translation>
    </message>
    <message>
        <source>&amp;Meter name:</source>
        <translation>&amp;Messgerätename:</translation>
    </message>
    <message>
        <source>Announce the meter to &amp;Home Assistant</source>
        <translation>Messgerät bei &amp;Home Assistant anmelden</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Veröffentlichen</translation>
    </message>
    <message>
        <source>&amp;Stop publishing</source>
        <translation>Veröffentlichen b&amp;eenden</translation>
    </message>
</context>
<context>
    <name>qx740::PortMenu</name>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>(no serial ports found)</source>
        <translation>(keine seriellen Ports gefunden)</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Andere...</translation>
    </message>
    <message>
        <source>Other: %1</source>
        <translation>Andere: %1</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Serieller Port</translation>
    </message>
    <message>
        <source>Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):</source>
        <translation>Gerätepfad (zum Beispiel /dev/ttyUSB0 oder /dev/serial/by-id/...):</translation>
    </message>
</context>
<context>
    <name>qx740::ReadingLogTable</name>
    <message>
        <source>No</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einh.</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Wert2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Einh.2</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPainter</name>
    <message>
        <source>Reading</source>
        <translation>Messung</translation>
    </message>
    <message>
        <source>the printer cannot be painted on</source>
        <translation>auf dem Drucker kann nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>printing was stopped</source>
        <translation>der Druck wurde abgebrochen</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>die Seiten konnten nicht fertiggestellt werden</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Druckvorschau - %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erste</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>&amp;Vorherige</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> von %1</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächste</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzte</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation>&amp;Breite anpassen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>Der Bericht konnte nicht gedruckt werden: %1</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Wird gespeichert...</translation>
    </message>
    <message>
        <source>Could not save the report to %1
%2</source>
        <translation>Der Bericht konnte nicht unter %1 gespeichert werden
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>PDF-Datei(*.pdf)</translation>
    </message>
</context>
<context>
    <name>qx740::RowPublisher</name>
    <message>
        <source>MQTT: connected</source>
        <translation>MQTT: verbunden</translation>
    </message>
    <message>
        <source>MQTT: connecting</source>
        <translation>MQTT: Verbindung wird aufgebaut</translation>
    </message>
    <message>
        <source>MQTT: reconnecting</source>
        <translation>MQTT: Verbindung wird wiederhergestellt</translation>
    </message>
    <message>
        <source>MQTT: stopped</source>
        <translation>MQTT: gestoppt</translation>
    </message>
    <message>
        <source>, 1 row waiting</source>
        <translation>, 1 Zeile wartet</translation>
    </message>
    <message>
        <source>, %1 rows waiting</source>
        <translation>, %1 Zeilen warten</translation>
    </message>
</context>
<context>
    <name>qx740::TFCOMM</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>Protokoll wird unter %1 gespeichert...</translation>
    </message>
    <message>
        <source>Saving was cancelled: %1 was not written.</source>
        <translation>Speichern abgebrochen: %1 wurde nicht geschrieben.</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 wird geladen...</translation>
    </message>
    <message>
        <source>Loading was cancelled: the %1 rows read from %2 were kept.</source>
        <translation>Laden abgebrochen: Die %1 aus %2 gelesenen Zeilen wurden behalten.</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Automatisch speichern</translation>
    </message>
    <message>
        <source>There is no serial port %1 on this machine (%2 found). Choose a port under Connect &gt; Port.</source>
        <translation>Auf diesem Rechner gibt es keinen seriellen Port %1 (%2 gefunden). Wählen Sie einen Port unter Verbindung &gt; Port.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Main reading %1, secondary %2</source>
        <translation>Hauptmesswert %1, Nebenmesswert %2</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füll.</translation>
    </message>
    <message>
        <source>Graphic Fill</source>
        <translation>Grafik füllen</translation>
    </message>
    <message>
        <source>Points per page</source>
        <translation>Punkte pro Seite</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Page No.</source>
        <translation>Seitennr.</translation>
    </message>
    <message>
        <source>Graphic Enlarge</source>
        <translation>Grafik vergrößern</translation>
    </message>
    <message>
        <source>Graphic Restore</source>
        <translation>Grafik wiederherstellen</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>PNG-Bilder (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>SVG-Zeichnungen (*.svg)</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>Messintervall</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Demo meter</source>
        <translation>Demo-Messgerät</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Grafik</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>Voller Bereich</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufzeichnung</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>limitless</source>
        <translation>unbegrenzt</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Wiederh.</translation>
    </message>
    <message>
        <source>Log a reading equal to the last logged one</source>
        <translation>Auch einen Messwert aufzeichnen, der dem zuletzt aufgezeichneten gleicht</translation>
    </message>
    <message>
        <source>Sampling interval in seconds</source>
        <translation>Messintervall in Sekunden</translation>
    </message>
    <message>
        <source>Close Data</source>
        <translation>Daten verwerfen</translation>
    </message>
    <message>
        <source>Publish to &amp;MQTT...</source>
        <translation>An &amp;MQTT veröffentlichen...</translation>
    </message>
    <message>
        <source>&amp;USB devices...</source>
        <translation>&amp;USB-Geräte...</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>Graphic menu</comment>
        <translation>Füllen</translation>
    </message>
</context>
<context>
    <name>qx740::TrendChart</name>
    <message>
        <source>Record Number</source>
        <translation>Datensatznummer</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>qx740::UsbDevicesDialog</name>
    <message>
        <source>USB devices</source>
        <translation>USB-Geräte</translation>
    </message>
    <message>
        <source>&amp;HID devices present:</source>
        <translation>Vorhandene &amp;HID-Geräte:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Vendor:Product</source>
        <translation>Hersteller:Produkt</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>Geräteknoten</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Ereignisse:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>No device named &quot;%1&quot; (without a serial number) is present: the USB interface cable is not plugged in, or not found.</source>
        <translation>Kein Gerät namens „%1“ (ohne Seriennummer) vorhanden: Das USB-Schnittstellenkabel ist nicht eingesteckt oder wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The USB interface cable is %1 (%2:%3), shown in bold.</source>
        <translation>Das USB-Schnittstellenkabel ist %1 (%2:%3), fett dargestellt.</translation>
    </message>
</context>
</TS>
