<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ReportLayout</name>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Unidad2</translation>
    </message>
    <message>
        <source>SUMMARY</source>
        <translation>RESUMEN</translation>
    </message>
    <message>
        <source>Measurement date:</source>
        <translation>Fecha de medición:</translation>
    </message>
    <message>
        <source>not recorded</source>
        <translation>no registrada</translation>
    </message>
    <message>
        <source>First reading at:</source>
        <translation>Primera lectura:</translation>
    </message>
    <message>
        <source>Last reading at:</source>
        <translation>Última lectura:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>With a number:</source>
        <translation>Con número:</translation>
    </message>
    <message>
        <source>High limit:</source>
        <translation>Límite alto:</translation>
    </message>
    <message>
        <source>Rows above it:</source>
        <translation>Filas por encima:</translation>
    </message>
    <message>
        <source>Low limit:</source>
        <translation>Límite bajo:</translation>
    </message>
    <message>
        <source>Rows below it:</source>
        <translation>Filas por debajo:</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>No row holds a number.</source>
        <translation>Ninguna fila contiene un número.</translation>
    </message>
    <message>
        <source>Trend of all readings</source>
        <translation>Tendencia de todas las lecturas</translation>
    </message>
    <message>
        <source>Trend of all readings, in %1</source>
        <translation>Tendencia de todas las lecturas, en %1</translation>
    </message>
</context>
<context>
    <name>Texts</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Exit the program?</source>
        <translation>¿Salir del programa?</translation>
    </message>
    <message>
        <source>Clear the recorded data?</source>
        <translation>¿Borrar los datos registrados?</translation>
    </message>
    <message>
        <source>%1 logged rows have not been saved to a file.</source>
        <translation>%1 filas registradas no se han guardado en un archivo.</translation>
    </message>
    <message>
        <source>1 logged row has not been saved to a file.</source>
        <translation>1 fila registrada no se ha guardado en un archivo.</translation>
    </message>
    <message>
        <source>Numerical input errors</source>
        <translation>Error en la entrada numérica</translation>
    </message>
    <message>
        <source>USB interface cable is securely connected, please check if the meter is ready.</source>
        <translation>El cable de interfaz USB está bien conectado; compruebe si el medidor está listo.</translation>
    </message>
    <message>
        <source>Record limit reached (%1 rows): choose a larger limit in Record</source>
        <translation>Límite de registro alcanzado (%1 filas): elija un límite mayor en Registro</translation>
    </message>
    <message>
        <source>Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter model (this port reads %2 frames).</source>
        <translation>Llegan bytes, pero ninguna trama del medidor en 5 s: compruebe la velocidad del puerto (%1 bit/s) y el modelo del medidor (este puerto lee tramas %2).</translation>
    </message>
    <message>
        <source> has been opened!</source>
        <translation> ya está abierto.</translation>
    </message>
    <message>
        <source>Failed to open </source>
        <translation>No se pudo abrir </translation>
    </message>
    <message>
        <source>Graphic has saved on %1</source>
        <translation>Gráfico guardado en %1</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Mapas de bits (*.bmp)</translation>
    </message>
    <message>
        <source>The graphic could not be saved on %1: %2</source>
        <translation>No se pudo guardar el gráfico en %1: %2</translation>
    </message>
    <message>
        <source>A page of the chart must hold at least 1 point, not %1. The page size stays %2.</source>
        <translation>Una página del gráfico debe contener al menos 1 punto, no %1. El tamaño de página sigue siendo %2.</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pasa</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Falla</translation>
    </message>
    <message>
        <source>QX-740 Interface Program Ver:2.02</source>
        <translation>Programa de interfaz QX-740 Ver:2.02</translation>
    </message>
    <message>
        <source>RK438 Interface Program _Ver: 1.00</source>
        <translation>Programa de interfaz RK438 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK452 USB Interface Program _Ver: 1.00</source>
        <translation>Programa de interfaz USB RK452 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK419 Interface Program _Ver: 2.06</source>
        <translation>Programa de interfaz RK419 _Ver: 2.06</translation>
    </message>
    <message>
        <source>RK471 USB Interface Program _Ver: 1.00</source>
        <translation>Programa de interfaz USB RK471 _Ver: 1.00</translation>
    </message>
    <message>
        <source>QX5190 USB Interface Program _Ver: 1.00</source>
        <translation>Programa de interfaz USB QX5190 _Ver: 1.00</translation>
    </message>
    <message>
        <source>RK424 Interface Program _Ver: 1.00</source>
        <translation>Programa de interfaz RK424 _Ver: 1.00</translation>
    </message>
    <message>
        <source>Saved the table to </source>
        <translation>Tabla guardada en </translation>
    </message>
    <message>
        <source>Could not save table to specified file: </source>
        <translation>No se pudo guardar la tabla en el archivo indicado: </translation>
    </message>
    <message>
        <source>Failed to Load File!</source>
        <translation>¡No se pudo cargar el archivo!</translation>
    </message>
    <message>
        <source>Replace the %1 rows of the log with the rows of the file?</source>
        <translation>¿Reemplazar las %1 filas del registro por las filas del archivo?</translation>
    </message>
    <message>
        <source>Open old data files</source>
        <translation>Abrir archivos de datos anteriores</translation>
    </message>
    <message>
        <source>Save data files</source>
        <translation>Guardar archivos de datos</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)</source>
        <translation>Archivo Excel(*.xls);;Archivo de texto(*.txt);;Paquete de datos XML (*.xml)</translation>
    </message>
    <message>
        <source>Log files (*.xls *.txt *.xml)</source>
        <translation>Archivos de registro (*.xls *.txt *.xml)</translation>
    </message>
    <message>
        <source>Append the file&apos;s rows after the %1 rows in the log?</source>
        <translation>¿Añadir las filas del archivo tras las %1 filas del registro?</translation>
    </message>
    <message>
        <source>Autosave...</source>
        <translation>Guardado automático...</translation>
    </message>
    <message>
        <source>Autosave stopped: could not write to </source>
        <translation>Guardado automático detenido: no se pudo escribir en </translation>
    </message>
    <message>
        <source>TEST DATA REPORT</source>
        <translation>INFORME DE DATOS DE PRUEBA</translation>
    </message>
    <message>
        <source>Print Date:</source>
        <translation>Impreso:</translation>
    </message>
    <message>
        <source>The Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Of</source>
        <translation>de</translation>
    </message>
    <message>
        <source>USB Connect</source>
        <translation>Conectar USB</translation>
    </message>
    <message>
        <source>USB interface cable is not securely connected, please check and re-try.</source>
        <translation>El cable de interfaz USB no está bien conectado; compruébelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Arrival of </source>
        <translation>Conexión de </translation>
    </message>
    <message>
        <source>Removal of </source>
        <translation>Desconexión de </translation>
    </message>
    <message>
        <source>READ ERROR: %1 (%2)</source>
        <translation>ERROR DE LECTURA: %1 (%2)</translation>
    </message>
    <message>
        <source>Device VID=%1 PID=%2</source>
        <translation>Dispositivo VID=%1 PID=%2</translation>
    </message>
    <message>
        <source> (Serial=%1)</source>
        <translation> (N.º de serie=%1)</translation>
    </message>
    <message>
        <source>The USB interface cable was removed. Plug it in again, then press &quot;USB Connect&quot;.</source>
        <translation>Se ha desconectado el cable de interfaz USB. Vuelva a enchufarlo y pulse &quot;Conectar USB&quot;.</translation>
    </message>
    <message>
        <source>Reading the USB interface cable failed (%1), so no more readings arrive. Check the cable, then press &quot;USB Connect&quot; again.</source>
        <translation>Falló la lectura del cable de interfaz USB (%1), por lo que no llegan más lecturas. Compruebe el cable y vuelva a pulsar &quot;Conectar USB&quot;.</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but this user may not open it for reading and writing. Install the udev rule that comes with the program (udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in again.</source>
        <translation>El cable de interfaz USB está presente (%1), pero este usuario no puede abrirlo para lectura y escritura. Instale la regla udev que acompaña al programa (udev/60-qx740-usb-cable.rules, consulte el README); después desenchufe el cable y vuelva a enchufarlo.</translation>
    </message>
    <message>
        <source>The USB interface cable is present (%1) but cannot be opened for reading and writing: %2</source>
        <translation>El cable de interfaz USB está presente (%1), pero no se puede abrir para lectura y escritura: %2</translation>
    </message>
</context>
<context>
    <name>qx740::LimitPanel</name>
    <message>
        <source>Set High Limit:</source>
        <translation>Límite alto:</translation>
    </message>
    <message>
        <source>Measure Value:</source>
        <translation>Valor medido:</translation>
    </message>
    <message>
        <source>Set Low Limit:</source>
        <translation>Límite bajo:</translation>
    </message>
    <message>
        <source>Please enter a number here.</source>
        <translation>Introduzca aquí un número.</translation>
    </message>
    <message>
        <source>Verdict of the reading against the limits</source>
        <translation>Veredicto de la lectura frente a los límites</translation>
    </message>
</context>
<context>
    <name>qx740::LogGrid</name>
    <message>
        <source>Logged readings</source>
        <translation>Lecturas registradas</translation>
    </message>
</context>
<context>
    <name>qx740::MqttDialog</name>
    <message>
        <source>Publish to MQTT</source>
        <translation>Publicar en MQTT</translation>
    </message>
    <message>
        <source>&amp;Broker URL:</source>
        <translation>URL del &amp;bróker:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Co&amp;ntraseña:</translation>
    </message>
    <message>
        <source>the system&apos;s certificates</source>
        <translation>los certificados del sistema</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>CA certificates</source>
        <translation>Certificados de CA</translation>
    </message>
    <message>
        <source>&amp;CA file (mqtts):</source>
        <translation>Archivo &amp;CA (mqtts):</translation>
    </message>
    <message>
        <source>&amp;Meter name:</source>
        <translation>Nombre del &amp;medidor:</translation>
    </message>
    <message>
        <source>Announce the meter to &amp;Home Assistant</source>
        <translation>Anunciar el medidor a &amp;Home Assistant</translation>
    </message>
    <message>
        <source>&amp;Publish</source>
        <translation>&amp;Publicar</translation>
    </message>
    <message>
        <source>&amp;Stop publishing</source>
        <translation>&amp;Detener publicación</translation>
    </message>
</context>
<context>
    <name>qx740::PortMenu</name>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>(no serial ports found)</source>
        <translation>(no se encontraron puertos serie)</translation>
    </message>
    <message>
        <source>Other...</source>
        <translation>Otro...</translation>
    </message>
    <message>
        <source>Other: %1</source>
        <translation>Otro: %1</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>Device path (for example /dev/ttyUSB0 or /dev/serial/by-id/...):</source>
        <translation>Ruta del dispositivo (por ejemplo /dev/ttyUSB0 o /dev/serial/by-id/...):</translation>
    </message>
</context>
<context>
    <name>qx740::ReadingLogTable</name>
    <message>
        <source>No</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Value2</source>
        <translation>Valor2</translation>
    </message>
    <message>
        <source>Unit2</source>
        <translation>Unid.2</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPainter</name>
    <message>
        <source>Reading</source>
        <translation>Lectura</translation>
    </message>
    <message>
        <source>the printer cannot be painted on</source>
        <translation>no se puede dibujar en la impresora</translation>
    </message>
    <message>
        <source>printing was stopped</source>
        <translation>se detuvo la impresión</translation>
    </message>
    <message>
        <source>the pages could not be finished</source>
        <translation>no se pudieron terminar las páginas</translation>
    </message>
</context>
<context>
    <name>qx740::ReportPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista previa de impresión - %1</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primera</translation>
    </message>
    <message>
        <source>P&amp;revious</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source> of %1</source>
        <translation> de %1</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltima</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>&amp;Alejar</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ac&amp;ercar</translation>
    </message>
    <message>
        <source>Fit &amp;width</source>
        <translation>Ajustar al an&amp;cho</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>The report could not be printed: %1</source>
        <translation>No se pudo imprimir el informe: %1</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Guardando...</translation>
    </message>
    <message>
        <source>Could not save the report to %1
%2</source>
        <translation>No se pudo guardar el informe en %1
%2</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF File(*.pdf)</source>
        <translation>Archivo PDF(*.pdf)</translation>
    </message>
</context>
<context>
    <name>qx740::RowPublisher</name>
    <message>
        <source>MQTT: connected</source>
        <translation>MQTT: conectado</translation>
    </message>
    <message>
        <source>MQTT: connecting</source>
        <translation>MQTT: conectando</translation>
    </message>
    <message>
        <source>MQTT: reconnecting</source>
        <translation>MQTT: reconectando</translation>
    </message>
    <message>
        <source>MQTT: stopped</source>
        <translation>MQTT: detenido</translation>
    </message>
    <message>
        <source>, 1 row waiting</source>
        <translation>, 1 fila en espera</translation>
    </message>
    <message>
        <source>, %1 rows waiting</source>
        <translation>, %1 filas en espera</translation>
    </message>
</context>
<context>
    <name>qx740::TFCOMM</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Saving the log to %1...</source>
        <translation>Guardando el registro en %1...</translation>
    </message>
    <message>
        <source>Saving was cancelled: %1 was not written.</source>
        <translation>Se canceló el guardado: no se escribió %1.</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Cargando %1...</translation>
    </message>
    <message>
        <source>Loading was cancelled: the %1 rows read from %2 were kept.</source>
        <translation>Se canceló la carga: se conservaron las %1 filas leídas de %2.</translation>
    </message>
    <message>
        <source>Autosave</source>
        <translation>Guardado automático</translation>
    </message>
    <message>
        <source>There is no serial port %1 on this machine (%2 found). Choose a port under Connect &gt; Port.</source>
        <translation>No hay ningún puerto serie %1 en este equipo (%2 encontrados). Elija un puerto en Conectar &gt; Puerto.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>Main reading %1, secondary %2</source>
        <translation>Lectura principal %1, secundaria %2</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Rell.</translation>
    </message>
    <message>
        <source>Graphic Fill</source>
        <translation>Relleno del gráfico</translation>
    </message>
    <message>
        <source>Points per page</source>
        <translation>Puntos por página</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Page No.</source>
        <translation>N.º de página</translation>
    </message>
    <message>
        <source>Graphic Enlarge</source>
        <translation>Ampliar gráfico</translation>
    </message>
    <message>
        <source>Graphic Restore</source>
        <translation>Restaurar gráfico</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Imágenes PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawings (*.svg)</source>
        <translation>Dibujos SVG (*.svg)</translation>
    </message>
    <message>
        <source>Sampling Interval</source>
        <translation>Muestreo cada</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>seg</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>START</source>
        <translation>INICIAR</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>DETENER</translation>
    </message>
    <message>
        <source>Demo meter</source>
        <translation>Medidor de demostración</translation>
    </message>
    <message>
        <source>Graphic</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>Escala completa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>limitless</source>
        <translation>sin límite</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Log a reading equal to the last logged one</source>
        <translation>Registrar una lectura igual a la última registrada</translation>
    </message>
    <message>
        <source>Sampling interval in seconds</source>
        <translation>Intervalo de muestreo en segundos</translation>
    </message>
    <message>
        <source>Close Data</source>
        <translation>Cerrar datos</translation>
    </message>
    <message>
        <source>Publish to &amp;MQTT...</source>
        <translation>Publicar en &amp;MQTT...</translation>
    </message>
    <message>
        <source>&amp;USB devices...</source>
        <translation>Dispositivos &amp;USB...</translation>
    </message>
    <message>
        <source>Fill</source>
        <comment>Graphic menu</comment>
        <translation>Relleno</translation>
    </message>
</context>
<context>
    <name>qx740::TrendChart</name>
    <message>
        <source>Record Number</source>
        <translation>Número de registro</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>qx740::UsbDevicesDialog</name>
    <message>
        <source>USB devices</source>
        <translation>Dispositivos USB</translation>
    </message>
    <message>
        <source>&amp;HID devices present:</source>
        <translation>Dispositivos &amp;HID presentes:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Vendor:Product</source>
        <translation>Fabricante:Producto</translation>
    </message>
    <message>
        <source>Device node</source>
        <translation>Nodo de dispositivo</translation>
    </message>
    <message>
        <source>&amp;Events:</source>
        <translation>&amp;Eventos:</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>No device named &quot;%1&quot; (without a serial number) is present: the USB interface cable is not plugged in, or not found.</source>
        <translation>No hay ningún dispositivo llamado &quot;%1&quot; (sin número de serie): el cable de interfaz USB no está enchufado o no se encuentra.</translation>
    </message>
    <message>
        <source>The USB interface cable is %1 (%2:%3), shown in bold.</source>
        <translation>El cable de interfaz USB es %1 (%2:%3), se muestra en negrita.</translation>
    </message>
</context>
</TS>
