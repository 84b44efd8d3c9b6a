<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ReportLayout</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Unité2</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RÉSUMÉ</translation>
    </message>
    <message>
        <source>Measurement date:</source>
        <translation>Date de mesure&#xa0;:</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>non enregistrée</translation>
    </message>
    <message>
        <source>First reading at:</source>
        <translation>Première mesure à&#xa0;:</translation>
    </message>
    <message>
        <source>Last reading at:</source>
        <translation>Dernière mesure à&#xa0;:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes&#xa0;:</translation>
    </message>
    <message>
        <source>With a number:</source>
        <translation>Avec un nombre&#xa0;:</translation>
    </message>
    <message>
        <source>High limit:</source>
        <translation>Limite haute&#xa0;:</translation>
    </message>
    <message>
        <source>Rows above it:</source>
        <translation>Lignes au-dessus&#xa0;:</translation>
    </message>
    <message>
        <source>Low limit:</source>
        <translation>Limite basse&#xa0;:</translation>
    </message>
    <message>
        <source>Rows below it:</source>
        <translation>Lignes en dessous&#xa0;:</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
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
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>No row holds a number.</source>
        <translation>Aucune ligne ne contient de nombre.</translation>
    </message>
    <message>
        <source>Trend of all readings</source>
        <translation>Tendance de toutes les mesures</translation>
    </message>
    <message>
        <source>Trend of all readings, in %1</source>
        <translation>Tendance de toutes les mesures, en %1</translation>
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
        <translation>Question</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Exit the program?</source>
        <translation>Quitter le programme&#xa0;?</translation>
    </message>
    <message>
        <source>Clear the recorded data?</source>
        <translation>Effacer les données enregistrées&#xa0;?</translation>
    </message>
    <message>
        <source>%1 logged rows have not been saved to a file.</source>
        <translation>%1 lignes du journal n&apos;ont pas été enregistrées dans un fichier.</translation>
    </message>
    <message>
        <source>1 logged row has not been saved to a file.</source>
        <translation>1 ligne du journal n&apos;a pas été enregistrée dans un fichier.</translation>
    </message>
    <message>
        <source>Numerical input errors</source>
        <translation>Erreur de saisie numérique</translation>
    </message>
    <message>
        <source>USB interface cable is securely connected, please check if the meter is ready.</source>
        <translation>Le câble d&apos;interface USB est bien branché&#xa0;; vérifiez que l&apos;appareil de mesure est prêt.</translation>
    </message>
    <message>
        <source>Record limit reached (%1 rows): choose a larger limit in Record</source>
        <translation>Limite d&apos;enregistrement atteinte (%1 lignes)&#xa0;: choisissez une limite plus grande dans Enregistrement</translation>
    </message>
    <message>
        <source>Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter model (this port reads %2 frames).</source>
        <translation>Des octets arrivent, mais aucune trame de l&apos;appareil depuis 5 s&#xa0;: vérifiez la vitesse du port (%1 bit/s) et le modèle de l&apos;appareil (ce port lit des trames %2).</translation>
    </message>
    <message>
        <source> has been opened!</source>
        <translation> est déjà ouvert&#xa0;!</translation>
    </message>
    <message>
        <source>Failed to open </source>
        <translation>Impossible d&apos;ouvrir </translation>
    </message>
    <message>
        <source>Graphic has saved on %1</source>
        <translation>Graphique enregistré dans %1</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Images bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>The graphic could not be saved on %1: %2</source>
        <translation>Le graphique n&apos;a pas pu être enregistré dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>A page of the chart must hold at least 1 point, not %1. The page size stays %2.</source>
        <translation>Une page du graphique doit contenir au moins 1 point, et non %1. La taille de page reste %2.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>NOK</translation>
    </message>
    <message>
        <source>QX-740 Interface Program Ver:2.02</source>
        <translation>Programme d&apos;interface QX-740 Ver:2.02</translation>
    </message>
    <message>
        <source>RK438 Interface Program _Ver: 1.00</source>
        <translation>Programme d&apos;interface RK438 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK452 USB Interface Program _Ver: 1.00</source>
        <translation>Programme d&apos;interface USB RK452 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK419 Interface Program _Ver: 2.06</source>
        <translation>Programme d&apos;interface RK419 _Ver: 2.06</translation>
    </message>
    <message>
        <source>RK471 USB Interface Program _Ver: 1.00</source>
        <translation>Programme d&apos;interface USB RK471 _Ver: 1.00</translation>
    </message>
    <message>
        <source>QX5190 USB Interface Program _Ver: 1.00</source>
        <translation>Programme d&apos;interface USB QX5190 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK424 Interface Program _Ver: 1.00</source>
        <translation>Programme d&apos;interface RK424 _Ver: 1.00</translation>
    </message>
    <message>
        <source>Saved the table to </source>
        <translation>Tableau enregistré dans </translation>
    </message>
    <message>
        <source>Could not save table to specified file: </source>
        <translation>Impossible d&apos;enregistrer le tableau dans le fichier indiqué&#xa0;: </translation>
    </message>
    <message>
        <source>Failed to Load File!</source>
        <translation>Échec du chargement du fichier&#xa0;!</translation>
    </message>
    <message>
        <source>Replace the %1 rows of the log with the rows of the file?</source>
        <translation>Remplacer les %1 lignes du journal par les lignes du fichier&#xa0;?</translation>
    </message>
    <message>
        <source>Open old data files</source>
        <translation>Ouvrir des fichiers de données existants</translation>
    </message>
    <message>
        <source>Save data files</source>
        <translation>Enregistrer les fichiers de données</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)</source>
        <translation>Fichier Excel (*.xls);;Fichier texte (*.txt);;Paquet de données XML (*.xml)</translation>
    </message>
    <message>
        <source>Log files (*.xls *.txt *.xml)</source>
        <translation>Fichiers journaux (*.xls *.txt *.xml)</translation>
    </message>
    <message>
        <source>Append the file&apos;s rows after the %1 rows in the log?</source>
        <translation>Ajouter les lignes du fichier après les %1 lignes du journal&#xa0;?</translation>
    </message>
    <message>
        <source>Autosave...</source>
        <translation>Enregistrement automatique...</translation>
    </message>
    <message>
        <source>Autosave stopped: could not write to </source>
        <translation>Enregistrement automatique arrêté&#xa0;: impossible d&apos;écrire dans </translation>
    </message>
    <message>
        <source>TEST DATA REPORT</source>
        <translation>RAPPORT DE DONNÉES D&apos;ESSAI</translation>
    </message>
    <message>
        <source>Print Date:</source>
        <translation>Impr. le&#xa0;:</translation>
    </message>
    <message>
        <source>The Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>USB Connect</source>
        <translation>Connexion USB</translation>
    </message>
    <message>
        <source>USB interface cable is not securely connected, please check and re-try.</source>
        <translation>Le câble d&apos;interface USB n&apos;est pas bien branché&#xa0;; vérifiez-le et réessayez.</translation>
    </message>
    <message>
        <source>Arrival of </source>
        <translation>Arrivée de </translation>
    </message>
    <message>
        <source>Removal of </source>
        <translation>Retrait de </translation>
    </message>
    <message>
        <source>READ ERROR: %1 (%2)</source>
        <translation>ERREUR DE LECTURE&#xa0;: %1 (%2)</translation>
    </message>
    <message>
        <source>Device VID=%1 PID=%2</source>
        <translation>Périphérique VID=%1 PID=%2</translation>
    </message>
    <message>
        <source> (Serial=%1)</source>
        <translation> (N° de série=%1)</translation>
    </message>
    <message>
        <source>The USB interface cable was removed. Plug it in again, then press &quot;USB Connect&quot;.</source>
        <translation>Le câble d&apos;interface USB a été retiré. Rebranchez-le, puis appuyez sur «&#xa0;Connexion USB&#xa0;».</translation>
    </message>
    <message>
        <source>Reading the USB interface cable failed (%1), so no more readings arrive. Check the cable, then press &quot;USB Connect&quot; again.</source>
        <translation>La lecture du câble d&apos;interface USB a échoué (%1)&#xa0;: plus aucune mesure n&apos;arrive. Vérifiez le câble, puis appuyez de nouveau sur «&#xa0;Connexion USB&#xa0;».</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but this user may not open it for reading and writing. Install the udev rule that comes with the program (udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in again.</source>
        <translation>Le câble d&apos;interface USB est présent (%1), mais cet utilisateur n&apos;a pas le droit de l&apos;ouvrir en lecture et en écriture. Installez la règle udev fournie avec le programme (udev/60-qx740-usb-cable.rules, voir le README), puis débranchez le câble et rebranchez-le.</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but cannot be opened for reading and writing: %2</source>
        <translation>Le câble d&apos;interface USB est présent (%1), mais ne peut pas être ouvert en lecture et en écriture&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>qx740::LimitPanel</name>
    <message>
        <source>Set High Limit:</source>
        <translation>Limite haute&#xa0;:</translation>
    </message>
    <message>
        <source>Measure Value:</source>
        <translation>Mesure&#xa0;:</translation>
    </message>
    <message>
        <source>Set Low Limit:</source>
        <translation>Limite basse&#xa0;:</translation>
    </message>
    <message>
        <source>Please enter a number here.</source>
        <translation>Veuillez saisir un nombre ici.</translation>
    </message>
    <message>
        <source>Verdict of the reading against the limits</source>
        <translation>Verdict de la mesure par rapport aux limites</translation>
    </message>
</context>
<context>
    <name>qx740::LogGrid</name>
    <message>
        <source>Logged readings</source>
        <translation>Mesures enregistrées</translation>
    </message>
</context>
<context>
    <name>qx740::MqttDialog</name>
    <message>
        <source>Publish to MQTT</source>
        <translation>Publier vers MQTT</translation>
    </message>
    <message>
        <source>&amp;Broker URL:</source>
        <translation>URL du &amp;broker&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de pa&amp;sse&#xa0;:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>les certificats du système</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certificats CA</translation>
    </message>
    <message>
        <source>&amp;CA file (mqtts):</source>
        <translation>Fichier &amp;CA (mqtts)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Meter name:</source>
        <translation>&amp;Nom de l&apos;appareil&#xa0;:</translation>
    </message>
    <message>
        <source>Announce the meter to &amp;Home Assistant</source>
        <translation>Annoncer l&apos;appareil à &amp;Home Assistant</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publier</translation>
    </message>
    <message>
        <source>&amp;Stop publishing</source>
        <translation>&amp;Arrêter la publication</translation>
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
        <translation>(aucun port série trouvé)</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Autre...</translation>
    </message>
    <message>
        <source>Other: %1</source>
        <translation>Autre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Port série</translation>
    </message>
    <message>
        <source>Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):</source>
        <translation>Chemin du périphérique (par exemple /dev/ttyUSB0 ou /dev/serial/by-id/...)&#xa0;:</translation>
    </message>
</context>
<context>
    <name>qx740::ReadingLogTable</name>
    <message>
        <source>No</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valeur2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Unité2</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPainter</name>
    <message>
        <source>Reading</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>the printer cannot be painted on</source>
        <translation>impossible de dessiner sur l&apos;imprimante</translation>
    </message>
    <message>
        <source>printing was stopped</source>
        <translation>l&apos;impression a été interrompue</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>les pages n&apos;ont pas pu être terminées</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Enregistrer en P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Première</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>Pré&amp;cédente</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> sur %1</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Der&amp;nière</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom a&amp;vant</translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation>Ajuster la &amp;largeur</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>Le rapport n&apos;a pas pu être imprimé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Enregistrement...</translation>
    </message>
    <message>
        <source>Could not save the report to %1
%2</source>
        <translation>Impossible d&apos;enregistrer le rapport dans %1
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>Fichier PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>qx740::RowPublisher</name>
    <message>
        <source>MQTT: connected</source>
        <translation>MQTT&#xa0;: connecté</translation>
    </message>
    <message>
        <source>MQTT: connecting</source>
        <translation>MQTT&#xa0;: connexion en cours</translation>
    </message>
    <message>
        <source>MQTT: reconnecting</source>
        <translation>MQTT&#xa0;: reconnexion en cours</translation>
    </message>
    <message>
        <source>MQTT: stopped</source>
        <translation>MQTT&#xa0;: arrêté</translation>
    </message>
    <message>
        <source>, 1 row waiting</source>
        <translation>, 1 ligne en attente</translation>
    </message>
    <message>
        <source>, %1 rows waiting</source>
        <translation>, %1 lignes en attente</translation>
    </message>
</context>
<context>
    <name>qx740::TFCOMM</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>Enregistrement du journal dans %1...</translation>
    </message>
    <message>
        <source>Saving was cancelled: %1 was not written.</source>
        <translation>Enregistrement annulé&#xa0;: %1 n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Chargement de %1...</translation>
    </message>
    <message>
        <source>Loading was cancelled: the %1 rows read from %2 were kept.</source>
        <translation>Chargement annulé&#xa0;: les %1 lignes lues dans %2 ont été conservées.</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Enregistrement automatique</translation>
    </message>
    <message>
        <source>There is no serial port %1 on this machine (%2 found). Choose a port under Connect &gt; Port.</source>
        <translation>Il n&apos;y a pas de port série %1 sur cette machine (ports trouvés&#xa0;: %2). Choisissez un port dans Connexion &gt; Port.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Main reading %1, secondary %2</source>
        <translation>Mesure principale %1, secondaire %2</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Plein</translation>
    </message>
    <message>
        <source>Graphic Fill</source>
        <translation>Remplissage du graphique</translation>
    </message>
    <message>
        <source>Points per page</source>
        <translation>Points par page</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Page No.</source>
        <translation>N° de page</translation>
    </message>
    <message>
        <source>Graphic Enlarge</source>
        <translation>Agrandir le graphique</translation>
    </message>
    <message>
        <source>Graphic Restore</source>
        <translation>Restaurer le graphique</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dessins SVG (*.svg)</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>Intervalle d&apos;éch.</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>START</source>
        <translation>DÉMARRER</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>ARRÊTER</translation>
    </message>
    <message>
        <source>Demo meter</source>
        <translation>Appareil de démonstration</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>Pleine échelle</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>limitless</source>
        <translation>illimité</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Log a reading equal to the last logged one</source>
        <translation>Enregistrer une mesure égale à la dernière enregistrée</translation>
    </message>
    <message>
        <source>Sampling interval in seconds</source>
        <translation>Intervalle d&apos;échantillonnage en secondes</translation>
    </message>
    <message>
        <source>Close Data</source>
        <translation>Fermer les données</translation>
    </message>
    <message>
        <source>Publish to &amp;MQTT...</source>
        <translation>Publier vers &amp;MQTT...</translation>
    </message>
    <message>
        <source>&amp;USB devices...</source>
        <translation>Périphériques &amp;USB...</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>Graphic menu</comment>
        <translation>Remplissage</translation>
    </message>
</context>
<context>
    <name>qx740::TrendChart</name>
    <message>
        <source>Record Number</source>
        <translation>N° d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>qx740::UsbDevicesDialog</name>
    <message>
        <source>USB devices</source>
        <translation>Périphériques USB</translation>
    </message>
    <message>
        <source>&amp;HID devices present:</source>
        <translation>Périphériques &amp;HID présents&#xa0;:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Vendor:Product</source>
        <translation>Fabricant:Produit</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>Nœud de périphérique</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>É&amp;vénements&#xa0;:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>No device named &quot;%1&quot; (without a serial number) is present: the USB interface cable is not plugged in, or not found.</source>
        <translation>Aucun périphérique nommé «&#xa0;%1&#xa0;» (sans numéro de série) n&apos;est présent&#xa0;: le câble d&apos;interface USB n&apos;est pas branché ou n&apos;a pas été trouvé.</translation>
    </message>
    <message>
        <source>The USB interface cable is %1 (%2:%3), shown in bold.</source>
        <translation>Le câble d&apos;interface USB est %1 (%2:%3), affiché en gras.</translation>
    </message>
</context>
</TS>
