<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <location filename="../src/backups/Backups.cpp" line="+43"/>
        <source>Cannot create the backup folder %1.</source>
        <translation>No se puede crear la carpeta de copias de seguridad %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No backup of the configuration read could be kept either.</source>
        <translation>Tampoco se pudo guardar una copia de seguridad de la configuración leída.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The configuration read is kept in the backups: %1</source>
        <translation>La configuración leída se guarda en las copias de seguridad: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No backup of the configuration could be kept in %1. %2</source>
        <translation>No se pudo guardar una copia de seguridad de la configuración en %1. %2</translation>
    </message>
</context>
<context>
    <name>ChangePlan</name>
    <message>
        <location filename="../src/transfer/ChangePlan.cpp" line="+31"/>
        <source>Camera %1 differs, but a unit with firmware %2 does not take its block</source>
        <translation>La cámara %1 difiere, pero un equipo con firmware %2 no acepta su bloque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>camera %1 differs, but a unit with firmware %2 does not take its block</source>
        <translation>la cámara %1 difiere, pero un equipo con firmware %2 no acepta su bloque</translation>
    </message>
</context>
<context>
    <name>CompareRows</name>
    <message>
        <location filename="../src/image/CompareRows.cpp" line="+30"/>
        <source>Digital Display</source>
        <translation>Pantalla digital</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digital Display %1 page %2</source>
        <translation>Pantalla digital %1 página %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digital Display %1</source>
        <translation>Pantalla digital %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence %1</source>
        <translation>Secuencia %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timers</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera %1 zones</source>
        <translation>Zonas de la cámara %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1 (no page shows it)</source>
        <translation>Byte %1 (ninguna página lo muestra)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries the page does not show</source>
        <translation>Entradas que la página no muestra</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sequence Timer %1 %2</source>
        <translation>Temporizador de secuencia %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timer %1 %2</source>
        <translation>Temporizador del conmutador de imágenes %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm Timer %1 %2</source>
        <translation>Temporizador de alarma %1 %2</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 of %2 cells marked</source>
        <translation>%1 de %2 celdas marcadas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 cells marked (%3 marked, %4 cleared)</source>
        <translation>%1 de %2 celdas marcadas (marcadas: %3; borradas: %4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cell</source>
        <translation>%1 celda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells</source>
        <translation>%1 celdas</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>the %1 in %2</source>
        <translation>el %1 en %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a %1 configuration in %2</source>
        <translation>una configuración de %1 en %2</translation>
    </message>
</context>
<context>
    <name>EchoFilter</name>
    <message>
        <location filename="../src/link/EchoFilter.cpp" line="+79"/>
        <source>the line gave back %1 where qorzul had sent %2 %3 ms before</source>
        <translation>la línea devolvió %1 cuando qorzul había enviado %2 %3 ms antes</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <location filename="../src/image/EditHistory.cpp" line="+61"/>
        <source>Display 4X Page %1</source>
        <translation>Pantalla 4X página %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display 9X Page %1</source>
        <translation>Pantalla 9X página %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display 16X Page 1</source>
        <translation>Pantalla 16X página 1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Sequence %1</source>
        <translation>Secuencia %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>System Byte %1</source>
        <translation>Byte del sistema %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera %1 Byte %2</source>
        <translation>Cámara %1 byte %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence Timer %1 %2</source>
        <translation>Temporizador de secuencia %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timer %1 %2</source>
        <translation>Temporizador del conmutador de imágenes %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera %1 Alarm Timer %2 %3</source>
        <translation>Cámara %1 temporizador de alarma %2 %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera %1 %2</source>
        <translation>Cámara %1 %2</translation>
    </message>
</context>
<context>
    <name>EscapePairs</name>
    <message>
        <location filename="../src/transfer/EscapePairs.cpp" line="+91"/>
        <source>Camera %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>La cámara %1 contiene 254 y 2 en los bytes %2 y %3 (%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sequence %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>La secuencia %1 contiene 254 y 2 en los bytes %2 y %3 (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display tables 5 and 6 (sent together) hold 254 and 2 at bytes %1 and %2 (%3)</source>
        <translation>Las tablas de pantalla 5 y 6 (enviadas juntas) contienen 254 y 2 en los bytes %1 y %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display table %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>La tabla de pantalla %1 contiene 254 y 2 en los bytes %2 y %3 (%4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system settings hold 254 and 2 at bytes %1 and %2 (%3)</source>
        <translation>Los ajustes del sistema contienen 254 y 2 en los bytes %1 y %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1; the unit would read them as one byte. Nothing was sent to the unit: change that setting and write again.</source>
        <translation>%1; el equipo los leería como un solo byte. No se envió nada al equipo: cambie ese ajuste y vuelva a escribir.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>And %1 more places like these.</source>
        <translation>Y %1 posiciones más como estas.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unit would read each 254 and 2 as one byte. Nothing was sent to the unit: change those settings and write again.</source>
        <translation>El equipo leería cada 254 y 2 como un solo byte. No se envió nada al equipo: cambie esos ajustes y vuelva a escribir.</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <location filename="../src/files/FileIo.cpp" line="+34"/>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>No se puede guardar &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>it is a symbolic link to &quot;%1&quot;, outside the folder; it was left as it is</source>
        <translation>es un enlace simbólico a &quot;%1&quot;, fuera de la carpeta; se dejó como estaba</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>No se puede leer &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>No se puede abrir &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is larger than %1 bytes</source>
        <translation>es mayor de %1 bytes</translation>
    </message>
</context>
<context>
    <name>LineTestReport</name>
    <message>
        <location filename="../src/transfer/LineTestReport.cpp" line="+25"/>
        <source>check that the unit&apos;s serial speed is set to 1200 baud, then the cable for a loose contact or a source of noise</source>
        <translation>compruebe que la velocidad serie del equipo esté ajustada a 1200 baudios y luego el cable, por si hay un contacto flojo o una fuente de ruido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>choose %1 in the Mode dialog (Communication, Setting), or check that this is the unit meant</source>
        <translation>elija %1 en el diálogo Modo (Comunicación, Ajuste), o compruebe que este es el equipo previsto</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unit %1 answered after %2 ms: a %3, %4, that sends %5 character past the last position read.</source>
        <translation>El equipo %1 respondió tras %2 ms: un %3, %4, que envía %5 carácter tras la última posición leída.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unit %1 answered after %2 ms: a %3, %4, that sends %5 characters past the last position read.</source>
        <translation>El equipo %1 respondió tras %2 ms: un %3, %4, que envía %5 caracteres tras la última posición leída.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>give each unit its own address on its setup menu</source>
        <translation>asigne a cada equipo su propia dirección en su menú de configuración</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>What to do: %1.</source>
        <translation>Qué hacer: %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1. %2.</source>
        <extracomment>%1 is the number of the cause, %2 the cause and what to do about it.</extracomment>
        <translation>%1. %2.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing answered at address %1 within 2.5 s. The likely causes, the most likely first:</source>
        <translation>Nada respondió en la dirección %1 en 2,5 s. Las causas probables, de la más a la menos probable:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the unit has another address: &quot;Units on the Line...&quot; in the Communication menu lists the units on the line</source>
        <translation>el equipo tiene otra dirección: &quot;Equipos de la línea...&quot; en el menú Comunicación muestra los equipos de la línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the wiring, or the unit is powered off: check the unit&apos;s power, the cable and its pins (the computer&apos;s transmit to the unit&apos;s receive, and the ground)</source>
        <translation>el cableado, o el equipo está apagado: compruebe la alimentación del equipo, el cable y sus pines (la transmisión del ordenador a la recepción del equipo, y la masa)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unit&apos;s own serial speed: it must be set to 1200 baud</source>
        <translation>la propia velocidad serie del equipo: debe estar ajustada a 1200 baudios</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The line gives back what is sent (an adapter that hears itself, as many two-wire RS-485 adapters do); qorzul takes its own characters out of what it receives, so this needs nothing.</source>
        <translation>La línea devuelve lo que se envía (un adaptador que se oye a sí mismo, como muchos adaptadores RS-485 de dos hilos); qorzul quita sus propios caracteres de lo que recibe, así que esto no requiere nada.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The unit is a %1, not the %2 that the Mode dialog gives.</source>
        <translation>El equipo es un %1, no el %2 que indica el diálogo Modo.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The unit uses %1, not the %2 that the Mode dialog gives.</source>
        <translation>El equipo usa %1, no el %2 que indica el diálogo Modo.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>On this computer:</source>
        <translation>En este ordenador:</translation>
    </message>
</context>
<context>
    <name>LineTraceCommand</name>
    <message>
        <location filename="../src/app/LineTraceCommand.cpp" line="+17"/>
        <source>Text Files(*.txt);;All Files(*.*)</source>
        <translation>Archivos de texto(*.txt);;Todos los archivos(*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The line trace was not saved. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>La traza de la línea no se guardó. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line trace saved to %1; attach it when asking for help.</source>
        <translation>Traza de la línea guardada en %1; adjúntela al pedir ayuda.</translation>
    </message>
</context>
<context>
    <name>NetworkAddress</name>
    <message>
        <location filename="../src/link/NetworkAddress.cpp" line="+39"/>
        <source>%1 is not a network port: give tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, for example rfc2217://192.168.1.20:2217.</source>
        <translation>%1 no es un puerto de red: indique tcp://HOST:PUERTO o rfc2217://HOST:PUERTO con PUERTO 1..65535, por ejemplo rfc2217://192.168.1.20:2217.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a network port qorzul speaks. It speaks two kinds, raw TCP and Telnet with Com Port Control: give tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, for example rfc2217://192.168.1.20:2217.</source>
        <translation>%1 no es un puerto de red que qorzul admita. Admite dos tipos, TCP sin procesar y Telnet con Com Port Control: indique tcp://HOST:PUERTO o rfc2217://HOST:PUERTO con PUERTO 1..65535, por ejemplo rfc2217://192.168.1.20:2217.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The host &quot;%1&quot; of %2 was not found. Check the name, or give the device server&apos;s IP address.</source>
        <translation>El host &quot;%1&quot; de %2 no se encontró. Compruebe el nombre, o indique la dirección IP del servidor de dispositivos.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device server at %1 refused the connection. Check the port number, and that the server (ser2net or the device server&apos;s TCP server mode) is running and listens on that port.</source>
        <translation>El servidor de dispositivos en %1 rechazó la conexión. Compruebe el número de puerto, y que el servidor (ser2net o el modo servidor TCP del servidor de dispositivos) está en marcha y escucha en ese puerto.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No answer from %1 within %2 seconds. Check that the device server is on and reachable from this computer; a firewall may drop the connection.</source>
        <translation>Sin respuesta de %1 en %2 segundos. Compruebe que el servidor de dispositivos esté encendido y accesible desde este ordenador; un cortafuegos puede descartar la conexión.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 closed the connection. Another program may hold the unit&apos;s port there, or the server takes one connection at a time.</source>
        <translation>El servidor de dispositivos en %1 cerró la conexión. Puede que otro programa ocupe allí el puerto del equipo, o que el servidor acepte una sola conexión a la vez.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 does not take line settings over RFC 2217 (Telnet Com Port Control). Turn RFC 2217 on there, or give the port as tcp://%1 and set the line to 1200 baud 8N1 on the server.</source>
        <translation>El servidor de dispositivos en %1 no acepta ajustes de línea por RFC 2217 (Telnet Com Port Control). Active allí RFC 2217, o indique el puerto como tcp://%1 y ajuste la línea a 1200 baudios 8N1 en el servidor.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device server at %1 did not take the line settings: %2. The unit needs 1200 baud, 8 data bits, no parity, 1 stop bit and no flow control.</source>
        <translation>El servidor de dispositivos en %1 no aceptó los ajustes de línea: %2. El equipo necesita 1200 baudios, 8 bits de datos, sin paridad, 1 bit de parada y sin control de flujo.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 sent %2, which no RFC 2217 server sends, so the connection was closed. Check that %1 is the server&apos;s RFC 2217 port; a raw TCP port is given as tcp://%1.</source>
        <translation>El servidor de dispositivos en %1 envió %2, que ningún servidor RFC 2217 envía, así que se cerró la conexión. Compruebe que %1 es el puerto RFC 2217 del servidor; un puerto TCP sin procesar se indica como tcp://%1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The connection to %1 failed: %2.</source>
        <translation>La conexión con %1 falló: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the connection to %1 was lost: the device server closed it</source>
        <translation>se perdió la conexión con %1: el servidor de dispositivos la cerró</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the connection to %1 was lost: the device server took no data for %2 second</source>
        <translation>se perdió la conexión con %1: el servidor de dispositivos no aceptó datos durante %2 segundo</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the connection to %1 was lost: the device server sent %2, so the connection was closed</source>
        <translation>se perdió la conexión con %1: el servidor de dispositivos envió %2, así que se cerró la conexión</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the connection to %1 was lost: %2</source>
        <translation>se perdió la conexión con %1: %2</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <location filename="../src/link/qt/NetworkPort.cpp" line="+131"/>
        <source>it did not answer them within %1 seconds</source>
        <translation>no los respondió en %1 segundos</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>the device server kept sending Telnet commands but took none of the answers for %1 second</source>
        <translation>el servidor de dispositivos siguió enviando órdenes Telnet pero no aceptó ninguna de las respuestas durante %1 segundo</translation>
    </message>
</context>
<context>
    <name>PageTexts</name>
    <message>
        <location filename="../src/image/PageTexts.h" line="+19"/>
        <source>QOR-9VK</source>
        <translation>QOR-9VK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>QOR-16VK</source>
        <translation>QOR-16VK</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>NTSC</source>
        <translation>NTSC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PAL</source>
        <translation>PAL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Francés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USA</source>
        <translation>EE. UU.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+67"/>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <location line="-66"/>
        <source>Military</source>
        <translation>24 horas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PCL5</source>
        <translation>PCL5</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PCL5A</source>
        <translation>PCL5A</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HOUR</source>
        <translation>HOUR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FIELD</source>
        <translation>FIELD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>COMP</source>
        <translation>COMP</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SVHS</source>
        <translation>SVHS</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+5"/>
        <location line="+13"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>MD</source>
        <translation>MD</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HC</source>
        <translation>HC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BOTH</source>
        <translation>BOTH</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OR</source>
        <translation>OR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N/O</source>
        <translation>N/O</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>N/C</source>
        <translation>N/C</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>REC OFF</source>
        <translation>REC OFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ONLY</source>
        <translation>ONLY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DAY</source>
        <translation>DAY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NIGHT</source>
        <translation>NIGHT</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9X</source>
        <translation>9X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16X</source>
        <translation>16X</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>SU</source>
        <translation>SU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TU</source>
        <translation>TU</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WED</source>
        <translation>WED</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>TH</source>
        <translation>TH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FR</source>
        <translation>FR</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SA</source>
        <translation>SA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>M-F</source>
        <translation>M-F</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SS</source>
        <translation>SS</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>off</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on</source>
        <translation>activo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(not an item of the list)</source>
        <translation>(no es un elemento de la lista)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(unknown)</source>
        <translation>(desconocido)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model :</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Mode</source>
        <translation>Norma de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit ID</source>
        <translation>Dirección del equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Format</source>
        <translation>Formato de fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Pics</source>
        <translation>Imág. alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Alarm</source>
        <translation>Borrar alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Type</source>
        <translation>Tipo de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of week</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Time</source>
        <translation>Hora de impresión</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Position </source>
        <translation>Posición alarma </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Type</source>
        <translation>Tipo de grabación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCR Type</source>
        <translation>Tipo de vídeo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Rates</source>
        <translation>Velocidades de grabación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fields</source>
        <translation>Campos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Display</source>
        <translation>Mostrar alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annotate Alarm</source>
        <translation>Anotar alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Log Every 24 Hour</source>
        <translation>Imprimir registro cada 24 horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Picture</source>
        <translation>Print Picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Horiz</source>
        <translation>Horiz.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vert</source>
        <translation>Vert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera :</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title (20 Chars max)</source>
        <translation>Título (máx. 20 caracteres)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Present</source>
        <translation>Vídeo presente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Time</source>
        <translation>Mostrar hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outline Text</source>
        <translation>Texto con contorno</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buzzer On</source>
        <translation>Zumbador activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Input</source>
        <translation>Entrada de alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Type</source>
        <translation>Tipo de alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Duration</source>
        <translation>Duración de alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DWell Time</source>
        <translation>Tiempo de permanencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Det</source>
        <translation>Det. actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity Sensitive</source>
        <translation>Sensib. actividad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day Motion Settings</source>
        <translation>Movimiento de día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Night Motion Settings</source>
        <translation>Movimiento de noche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>Sensibilidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Level</source>
        <translation>Nivel de disparo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position Time</source>
        <translation>Posición hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position Title</source>
        <translation>Posición título</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Timer</source>
        <translation>Temporizador de alarma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sec</source>
        <translation>Seg</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Motion Detect Zone</source>
        <translation>Zona de detección de movimiento</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Zone</source>
        <translation>Zona de actividad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hue</source>
        <translation>Tono</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sequence Timers</source>
        <translation>Temporizadores de secuencia</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timers</source>
        <translation>Temporizadores del conmutador de imágenes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer On</source>
        <translation>Temporizador activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer ON</source>
        <translation>Temporizador activo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Settings</source>
        <translation>Usar ajustes</translation>
    </message>
</context>
<context>
    <name>PortEnvironment</name>
    <message>
        <location filename="../src/link/PortEnvironment.cpp" line="+196"/>
        <source>%1 (PID %2) has %3 open</source>
        <translation>%1 (PID %2) tiene abierto %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>end it or close the port in it, then try again (kill %1)</source>
        <translation>ciérrelo o cierre en él el puerto y vuelva a intentarlo (kill %1)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ModemManager is running and is not told to leave /dev/%1 alone: it may open the adapter and send it modem commands</source>
        <translation>ModemManager se está ejecutando y no se le ha indicado que deje /dev/%1 en paz: puede abrir el adaptador y enviarle órdenes de módem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stop it (sudo systemctl stop ModemManager), or give the adapter ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; in a udev rule</source>
        <translation>deténgalo (sudo systemctl stop ModemManager), o asigne al adaptador ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; en una regla udev</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>brltty holds the USB interface %1, so the serial adapter there has no device</source>
        <translation>brltty ocupa la interfaz USB %1, así que el adaptador serie conectado allí no tiene dispositivo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove brltty (sudo apt remove brltty) unless a braille display is used, then plug the adapter in again; while it is held, lsusb -t shows the interface with Driver=usbfs and no ttyUSB device is there</source>
        <translation>desinstale brltty (sudo apt remove brltty) salvo que use una línea braille, y vuelva a conectar el adaptador; mientras esté ocupada, lsusb -t muestra la interfaz con Driver=usbfs y no hay ningún dispositivo ttyUSB</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>brltty (PID %1) is running: it takes USB serial adapters of some makes away</source>
        <translation>brltty (PID %1) se está ejecutando: se apropia de adaptadores serie USB de algunas marcas</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove brltty (sudo apt remove brltty) unless a braille display is used, then plug the adapter in again</source>
        <translation>desinstale brltty (sudo apt remove brltty) salvo que use una línea braille, y vuelva a conectar el adaptador</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>/dev/%1 is open to the group %2 only, and you are not in it</source>
        <translation>/dev/%1 solo está abierto al grupo %2, y usted no pertenece a él</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sudo usermod -aG %1 $USER, then log out and in again</source>
        <translation>sudo usermod -aG %1 $USER, luego cierre la sesión y vuelva a iniciarla</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The adapter&apos;s latency timer is %1 ms (above %2 ms, it holds a reply&apos;s characters back)</source>
        <translation>El temporizador de latencia del adaptador es de %1 ms (por encima de %2 ms, retiene los caracteres de una respuesta)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../src/link/PortList.cpp" line="+49"/>
        <source>Maker: %1</source>
        <translation>Fabricante: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB vendor:product: %1</source>
        <translation>USB fabricante:producto: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number: %1</source>
        <translation>Número de serie: %1</translation>
    </message>
</context>
<context>
    <name>PortNames</name>
    <message>
        <location filename="../src/link/PortNames.cpp" line="+141"/>
        <source>%1 does not exist. Plug in the serial adapter, then pick its port again.</source>
        <translation>%1 no existe. Conecte el adaptador serie y vuelva a elegir su puerto.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 does not exist. Plug in the serial adapter, or set %2 to the adapter&apos;s port name (for example COM5).</source>
        <translation>%1 no existe. Conecte el adaptador serie, o ajuste %2 al nombre de puerto del adaptador (por ejemplo COM5).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not exist. Plug in the serial adapter, or set %2 to the adapter&apos;s device (for example /dev/ttyUSB0).</source>
        <translation>%1 no existe. Conecte el adaptador serie, o ajuste %2 al dispositivo del adaptador (por ejemplo /dev/ttyUSB0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is in use by another program or access was denied. Close the other program and pick the port again.</source>
        <translation>%1 está en uso por otro programa o se denegó el acceso. Cierre el otro programa y vuelva a elegir el puerto.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: permission denied. Your user must be in the device&apos;s group &quot;%2&quot; (%3), then log out and in again.</source>
        <translation>%1: permiso denegado. Su usuario debe pertenecer al grupo del dispositivo &quot;%2&quot; (%3); luego cierre la sesión y vuelva a iniciarla.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program. Close that program, then pick the port again.</source>
        <translation>%1 está en uso por otro programa. Cierre ese programa y vuelva a elegir el puerto.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be opened: %2. Check the serial adapter, or set %3 to the device that leads to the unit.</source>
        <translation>No se pudo abrir %1: %2. Compruebe el adaptador serie, o ajuste %3 al dispositivo que lleva al equipo.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be opened: %2. Check the serial adapter.</source>
        <translation>No se pudo abrir %1: %2. Compruebe el adaptador serie.</translation>
    </message>
</context>
<context>
    <name>PrintedRecord</name>
    <message>
        <location filename="../src/record/PrintedRecord.cpp" line="+53"/>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not known</source>
        <comment>a firmware revision or unit address</comment>
        <translation>desconocido</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1   ·   %2   ·   Firmware %3   ·   Unit address %4</source>
        <comment>the model, the video standard, the firmware revision, the address</comment>
        <translation>%1   ·   %2   ·   Firmware %3   ·   Dirección del equipo %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot;</source>
        <comment>a unit address in quotes</comment>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings: %1</source>
        <comment>where the settings came from</comment>
        <translation>Ajustes: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed %1</source>
        <comment>a date and time</comment>
        <translation>Impreso %1</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/app/Prompts.h" line="+33"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>QtSerialPort</name>
    <message>
        <location filename="../src/link/qt/QtSerialPort.cpp" line="+103"/>
        <source>the serial port did not send the byte within a second</source>
        <translation>el puerto serie no envió el byte en un segundo</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the device went away, as when the adapter is pulled out: %1</source>
        <translation>el dispositivo desapareció, como cuando se desconecta el adaptador: %1</translation>
    </message>
</context>
<context>
    <name>ReadConfiguration</name>
    <message>
        <location filename="../src/transfer/ReadConfiguration.cpp" line="+15"/>
        <source>Check the cable and the adapter, then read again.</source>
        <translation>Compruebe el cable y el adaptador y vuelva a leer.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing was read from the unit</source>
        <translation>no se leyó nada del equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check that nothing else is connected to the line, then read again.</source>
        <translation>Compruebe que no haya nada más conectado a la línea y vuelva a leer.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 characters came from the unit after its reply for %2 was taken, while %3 was being asked for. The unit sends characters late, where they would shift the positions of the next reply, so the read stopped; nothing of %3 was taken. %4</source>
        <translation>Llegaron %1 caracteres del equipo tras tomarse su respuesta para %2, al pedir %3. El equipo envía caracteres tarde, que desplazarían las posiciones de la siguiente respuesta, así que la lectura se detuvo; no se tomó nada de %3. %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No reply from the unit for %1. Check that the unit is on, that the cable leads to it and that the unit address is right.</source>
        <translation>Sin respuesta del equipo para %1. Compruebe que el equipo esté encendido, que el cable llegue a él y que la dirección del equipo sea correcta.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The reply from the unit for %1 was too short (%2 of %3 characters). Nothing of it was taken; read again.</source>
        <translation>La respuesta del equipo para %1 fue demasiado corta (%2 de %3 caracteres). No se tomó nada; vuelva a leer.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 characters, of which the port kept the first %2 and dropped the rest,</source>
        <translation>%1 caracteres, de los que el puerto guardó los primeros %2 y descartó el resto,</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More came over the line for %1 than the unit sends (%2 where its reply holds %3): something else keeps sending on the line. Nothing of it was taken; check what is connected, then read again.</source>
        <translation>Llegó más por la línea para %1 de lo que envía el equipo (%2 cuando su respuesta tiene %3): otro aparato sigue enviando por la línea. No se tomó nada; compruebe lo que está conectado y vuelva a leer.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reply from the unit for %1 held %2 characters after the last position read, where the reply for %3 held %4. Some of its characters came too late, or belong to another reply, so its positions cannot be trusted; nothing of it was taken. %5</source>
        <translation>La respuesta del equipo para %1 tenía %2 caracteres tras la última posición leída, cuando la respuesta para %3 tenía %4. Algunos de sus caracteres llegaron demasiado tarde, o pertenecen a otra respuesta, así que sus posiciones no son fiables; no se tomó nada. %5</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the sequence and display tables</source>
        <translation>las tablas de secuencia y de pantalla</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system settings</source>
        <translation>los ajustes del sistema</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>camera %1</source>
        <translation>la cámara %1</translation>
    </message>
</context>
<context>
    <name>RecordHeader</name>
    <message>
        <location filename="../src/record/RecordHeader.cpp" line="+28"/>
        <source>Rev %1.%2</source>
        <comment>a firmware revision: Rev 3.38</comment>
        <translation>Rev %1.%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>read from the unit on %1 over %2</source>
        <comment>the settings were: a date, a port</comment>
        <translation>leída del equipo el %1 por %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file %1</source>
        <comment>the settings came from</comment>
        <translation>el archivo %1</translation>
    </message>
    <message>
        <location filename="../src/record/RecordHeader.h" line="+29"/>
        <source>Configuration record</source>
        <translation>Informe de configuración</translation>
    </message>
</context>
<context>
    <name>RecordSections</name>
    <message>
        <location filename="../src/record/RecordSections.cpp" line="+50"/>
        <source>CAM-%1</source>
        <comment>a camera as the camera lists name it: CAM-01</comment>
        <translation>CAM-%1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 min %2 s</source>
        <comment>a duration: minutes, seconds</comment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>horizontal %1, vertical %2</source>
        <translation>horizontal %1, vertical %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 (not an item)</source>
        <comment>a day of the week no item stands for</comment>
        <translation>%1 (no es un elemento)</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1, %2</source>
        <comment>a group&apos;s caption, then a setting&apos;s in it</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 %2</source>
        <comment>a record rate and its unit</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>DD:MM:YY</source>
        <comment>the order of the date&apos;s fields: day, month, year</comment>
        <translation>DD:MM:AA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM:DD:YY</source>
        <comment>the order of the date&apos;s fields: month, day, year</comment>
        <translation>MM:DD:AA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cameras</source>
        <translation>Cámaras</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zones</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Sequences</source>
        <translation>Secuencias</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Digital Display</source>
        <translation>Pantalla digital</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 page %2</source>
        <comment>a display mode and its page: 4X page 2</comment>
        <translation>%1 página %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Timers</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timer %1: %2, %3 %4-%5, %6</source>
        <comment>a timer: on, days, start-stop time, its own fields</comment>
        <translation>Temporizador %1: %2, %3 %4-%5, %6</translation>
    </message>
</context>
<context>
    <name>RemoteKeys</name>
    <message>
        <location filename="../src/transfer/RemoteKeys.h" line="+49"/>
        <source>Mon A</source>
        <translation>Mon A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mov B</source>
        <translation>Mov B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCR/LIVE</source>
        <translation>VCR/LIVE</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Full</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>4X</source>
        <translation>4X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>9X</source>
        <translation>9X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>16X</source>
        <translation>16X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Picture</source>
        <translation>Print Picture</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setup</source>
        <translation>Setup</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM Mon B</source>
        <translation>PGM Mon B</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PGM Mon A</source>
        <translation>PGM Mon A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flush Log</source>
        <translation>Flush Log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Log</source>
        <translation>Display Log</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Log</source>
        <translation>Print Log</translation>
    </message>
    <message>
        <location filename="../src/transfer/RemoteKeys.cpp" line="+44"/>
        <source>the key was not sent</source>
        <translation>no se envió la tecla</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the cable and the adapter, then press the key again.</source>
        <translation>Compruebe el cable y el adaptador y vuelva a pulsar la tecla.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/link/SerialLink.cpp" line="+18"/>
        <source>The line settings &quot;%1&quot; are not valid.</source>
        <translation>Los ajustes de línea &quot;%1&quot; no son válidos.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The serial port %1 did not open.</source>
        <translation>El puerto serie %1 no se abrió.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The serial port did not take the byte.</source>
        <translation>El puerto serie no aceptó el byte.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the line went away</source>
        <translation>la línea desapareció</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/files/SettingsFile.cpp" line="+64"/>
        <source>Line %1 holds %2, which is not a whole number from 0 to 255.</source>
        <translation>La línea %1 contiene %2, que no es un número entero de 0 a 255.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 holds %2, which is more than 255.</source>
        <translation>La línea %1 contiene %2, que es más de 255.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is larger than %1 bytes; a settings file is far smaller.</source>
        <translation>El archivo es mayor de %1 bytes; un archivo de ajustes es mucho menor.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The file has %1 line; a settings file has %2.</source>
        <translation>El archivo tiene %1 línea; un archivo de ajustes tiene %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file has %1 lines; a settings file has %2.</source>
        <translation>El archivo tiene %1 líneas; un archivo de ajustes tiene %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not a settings file. %2</source>
        <translation>&quot;%1&quot; no es un archivo de ajustes. %2</translation>
    </message>
</context>
<context>
    <name>SiteApply</name>
    <message>
        <location filename="../src/transfer/SiteApply.cpp" line="+17"/>
        <source>the whole configuration</source>
        <translation>toda la configuración</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the unit is a QOR-%1 in %2, %3 is for a QOR-%4 in %5</source>
        <translation>el equipo es un QOR-%1 en %2, %3 es para un QOR-%4 en %5</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <location filename="../src/transfer/SiteCheck.cpp" line="+44"/>
        <source>holds its configuration</source>
        <translation>contiene su configuración</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 / %3</source>
        <extracomment>A setting that differs: its name, the file&apos;s value / the unit&apos;s value.</extracomment>
        <translation>%1: %2 / %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>differs in %1 setting: %2</source>
        <translation>difiere en %1 ajuste: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>differs in %1 settings: %2</source>
        <translation>difiere en %1 ajustes: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>other model: %1</source>
        <translation>otro modelo: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no reply</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shared address: two units or more answer at it</source>
        <translation>dirección compartida: dos equipos o más responden en ella</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: %1</source>
        <translation>no leído: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the unit is a QOR-%1 in %2, its file is for a QOR-%3 in %4</source>
        <translation>el equipo es un QOR-%1 en %2, su archivo es para un QOR-%3 en %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <location filename="../src/files/SiteFile.cpp" line="+67"/>
        <source>it names no unit: give each a section such as [unit 001].</source>
        <translation>no nombra ningún equipo: dé a cada uno una sección como [unit 001].</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is neither &quot;key = value&quot;, a [unit XYZ] line nor a comment.</source>
        <translation>&quot;%1&quot; no es ni &quot;clave = valor&quot;, ni una línea [unit XYZ], ni un comentario.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is given twice in unit %2.</source>
        <translation>%1 aparece dos veces en el equipo %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is given twice for the site.</source>
        <translation>%1 aparece dos veces para la instalación.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the site has no key &quot;%1&quot;: it takes site, port and keep.</source>
        <translation>la instalación no tiene la clave &quot;%1&quot;: admite site, port y keep.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the model is QOR-16VK or QOR-9VK, not &quot;%1&quot;.</source>
        <translation>el modelo es QOR-16VK o QOR-9VK, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the video standard is NTSC or PAL, not &quot;%1&quot;.</source>
        <translation>la norma de vídeo es NTSC o PAL, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a unit&apos;s file is a name in the site&apos;s folder, such as unit-001.txt, not &quot;%1&quot;.</source>
        <translation>el archivo de un equipo es un nombre en la carpeta de la instalación, como unit-001.txt, no &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a unit has no key &quot;%1&quot;: it takes name, model, video and file.</source>
        <translation>un equipo no tiene la clave &quot;%1&quot;: admite name, model, video y file.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is no unit&apos;s section: write [unit XYZ], XYZ the unit&apos;s three address characters.</source>
        <translation>&quot;%1&quot; no es la sección de un equipo: escriba [unit XYZ], con XYZ los tres caracteres de la dirección del equipo.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unit %1 has a section already.</source>
        <translation>el equipo %1 ya tiene una sección.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unit %1 has no %2.</source>
        <translation>al equipo %1 le falta %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>units %1 and %2 name the same file, %3.</source>
        <translation>los equipos %1 y %2 indican el mismo archivo, %3.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>it is larger than a site file can be.</source>
        <translation>es mayor de lo que puede ser un archivo de instalación.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a site file (line %2): %3</source>
        <translation>&quot;%1&quot; no es un archivo de instalación (línea %2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a site file: %2</source>
        <translation>&quot;%1&quot; no es un archivo de instalación: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; exists already; it was left as it is (--force replaces it).</source>
        <translation>&quot;%1&quot; ya existe; se dejó como estaba (--force lo reemplaza).</translation>
    </message>
</context>
<context>
    <name>SiteKeep</name>
    <message>
        <location filename="../src/transfer/SiteKeep.cpp" line="+33"/>
        <source>%1 names no setting: give names as qorzul-cli show prints them (camera03.title, system.language), a camera&apos;s setting for every camera (title), or the start of names up to a dot (camera03).</source>
        <translation>%1 no nombra ningún ajuste: indique los nombres como los muestra qorzul-cli show (camera03.title, system.language), el ajuste de una cámara para todas las cámaras (title), o el comienzo de los nombres hasta un punto (camera03).</translation>
    </message>
</context>
<context>
    <name>SiteRecord</name>
    <message>
        <location filename="../src/record/SiteRecord.cpp" line="+38"/>
        <source>Configuration record: %1</source>
        <comment>a unit&apos;s name</comment>
        <translation>Informe de configuración: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Site record</source>
        <translation>Informe de la instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site record: %1</source>
        <comment>the site&apos;s name</comment>
        <translation>Informe de la instalación: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Port %1   ·   %n units   ·   Printed %2</source>
        <comment>a port, a date and time</comment>
        <translation>
            <numerusform>Puerto %1   ·   %n equipo   ·   Impreso %2</numerusform>
            <numerusform>Puerto %1   ·   %n equipos   ·   Impreso %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Norma</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last checked (UTC)</source>
        <translation>Última comprobación (UTC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>never</source>
        <comment>a unit was last checked</comment>
        <translation>nunca</translation>
    </message>
</context>
<context>
    <name>SiteScan</name>
    <message>
        <location filename="../src/transfer/SiteScan.cpp" line="+43"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 character</source>
        <translation>%1 carácter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 characters</source>
        <translation>%1 caracteres</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a unit set to another line speed, or noise on the line</source>
        <translation>un equipo ajustado a otra velocidad de línea, o ruido en la línea</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1  %2  %3  answered after %4</source>
        <translation>%1  %2  %3  respondió tras %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1  %2  %3  answered after %4: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  respondió tras %4: encontrado al consultarlo de nuevo con los 2,5 s completos que espera una lectura</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  %2  %3  answered after %4, its camera 1 answer after %5, later than the scan&apos;s wait of %6: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  respondió tras %4, su respuesta de la cámara 1 tras %5, más tarde que la espera de la exploración de %6: encontrado al consultarlo de nuevo con los 2,5 s completos que espera una lectura</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  %2  %3  answered after %4, later than the scan&apos;s wait of %5: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  respondió tras %4, más tarde que la espera de la exploración de %5: encontrado al consultarlo de nuevo con los 2,5 s completos que espera una lectura</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the answer from %1 was too short: %2 of the %3 characters of its %4 came (a loose contact, or %5)</source>
        <translation>la respuesta de %1 fue demasiado corta: llegaron %2 de los %3 caracteres de su %4 (un contacto flojo, o %5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer from %1 was too short: %2 of the %3 characters of its %4 came (a loose contact, or %5).</source>
        <translation>La respuesta de %1 fue demasiado corta: llegaron %2 de los %3 caracteres de su %4 (un contacto flojo, o %5).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>two units may share address %1 (its camera 1 reply held %2 characters more than its system reply, where one unit&apos;s holds %3 more: %4 units answered at once); give each its own address</source>
        <translation>puede que dos equipos compartan la dirección %1 (su respuesta de la cámara 1 tenía %2 caracteres más que su respuesta del sistema, donde la de un equipo tiene %3 más: respondieron %4 equipos a la vez); asigne a cada uno su propia dirección</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two units may share address %1 (its camera 1 reply held %2 characters more than its system reply, where one unit&apos;s holds %3 more: %4 units answered at once); give each its own address.</source>
        <translation>Puede que dos equipos compartan la dirección %1 (su respuesta de la cámara 1 tenía %2 caracteres más que su respuesta del sistema, donde la de un equipo tiene %3 más: respondieron %4 equipos a la vez); asigne a cada uno su propia dirección.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more came over the line at %1 than a unit sends (%2 in one wait, where a reply holds at most %3): something else sends on the line</source>
        <translation>llegó más por la línea en %1 de lo que envía un equipo (%2 en una espera, cuando una respuesta tiene como máximo %3): otro aparato envía por la línea</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More came over the line at %1 than a unit sends (%2 in one wait, where a reply holds at most %3): something else sends on the line.</source>
        <translation>Llegó más por la línea en %1 de lo que envía un equipo (%2 en una espera, cuando una respuesta tiene como máximo %3): otro aparato envía por la línea.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>system reply</source>
        <translation>respuesta del sistema</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came from %2 after its answer was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply</source>
        <translation>la dirección %2 envió %1 después de tomarse su respuesta completa (2,5 s): el equipo envía caracteres tarde, que una lectura toma como parte de la respuesta siguiente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came from %2 after its answer was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply.</source>
        <translation>La dirección %2 envió %1 después de tomarse su respuesta completa (2,5 s): el equipo envía caracteres tarde, que una lectura toma como parte de la respuesta siguiente.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the answer from %1 holds characters no unit at 1200 baud sends: its model byte is %2, which no model has (%3)</source>
        <translation>la respuesta de %1 contiene caracteres que ningún equipo envía a 1200 baudios: su byte de modelo es %2, que ningún modelo tiene (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer from %1 holds characters no unit at 1200 baud sends: its model byte is %2, which no model has (%3).</source>
        <translation>La respuesta de %1 contiene caracteres que ningún equipo envía a 1200 baudios: su byte de modelo es %2, que ningún modelo tiene (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>camera 1 reply</source>
        <translation>respuesta de la cámara 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answers from %1 hold characters no unit at 1200 baud sends: its camera 1 reply held %2 characters past the last position read and its system reply %3, where one unit sends the same count in every reply (%4)</source>
        <translation>las respuestas de %1 contienen caracteres que ningún equipo envía a 1200 baudios: su respuesta de la cámara 1 tenía %2 caracteres tras la última posición leída y su respuesta del sistema %3, cuando un equipo envía la misma cantidad en cada respuesta (%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answers from %1 hold characters no unit at 1200 baud sends: its camera 1 reply held %2 characters past the last position read and its system reply %3, where one unit sends the same count in every reply (%4).</source>
        <translation>Las respuestas de %1 contienen caracteres que ningún equipo envía a 1200 baudios: su respuesta de la cámara 1 tenía %2 caracteres tras la última posición leída y su respuesta del sistema %3, cuando un equipo envía la misma cantidad en cada respuesta (%4).</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>something keeps sending on the line at %1 (%2 in one wait, where a reply holds at most %3): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again</source>
        <translation>algo sigue enviando por la línea en %1 (%2 en una espera, cuando una respuesta tiene como máximo %3): no se puede oír ningún equipo por encima, así que la exploración terminó aquí; busque lo que envía, desconéctelo y vuelva a explorar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Something keeps sending on the line at %1 (%2 in one wait, where a reply holds at most %3): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again.</source>
        <translation>Algo sigue enviando por la línea en %1 (%2 en una espera, cuando una respuesta tiene como máximo %3): no se puede oír ningún equipo por encima, así que la exploración terminó aquí; busque lo que envía, desconéctelo y vuelva a explorar.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>something keeps sending on the line at %1 (characters came without a pause for %2 after the answer&apos;s wait): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again</source>
        <translation>algo sigue enviando por la línea en %1 (llegaron caracteres sin pausa durante %2 después de la espera de la respuesta): no se puede oír ningún equipo por encima, así que la exploración terminó aquí; busque lo que envía, desconéctelo y vuelva a explorar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Something keeps sending on the line at %1 (characters came without a pause for %2 after the answer&apos;s wait): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again.</source>
        <translation>Algo sigue enviando por la línea en %1 (llegaron caracteres sin pausa durante %2 después de la espera de la respuesta): no se puede oír ningún equipo por encima, así que la exploración terminó aquí; busque lo que envía, desconéctelo y vuelva a explorar.</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>%1 came after the answer of %2 was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply</source>
        <translation>la línea trajo %1 después de que la respuesta de %2 se tomara completa (2,5 s): el equipo envía caracteres tarde, que una lectura toma como parte de la respuesta siguiente</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came after the answer of %2 was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply.</source>
        <translation>La línea trajo %1 después de que la respuesta de %2 se tomara completa (2,5 s): el equipo envía caracteres tarde, que una lectura toma como parte de la respuesta siguiente.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 came before %2 was asked, when no answer was due (no address asked within 2.5 s before showed nothing): noise on the line, or a unit that answers later than a read waits</source>
        <translation>la línea trajo %1 antes de consultar la dirección %2, cuando no se esperaba respuesta (ninguna dirección consultada en los 2,5 s anteriores mostró nada): ruido en la línea, o un equipo que responde más tarde de lo que espera una lectura</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 came before %2 was asked, when no answer was due (no address asked within 2.5 s before showed nothing): noise on the line, or a unit that answers later than a read waits.</source>
        <translation>La línea trajo %1 antes de consultar la dirección %2, cuando no se esperaba respuesta (ninguna dirección consultada en los 2,5 s anteriores mostró nada): ruido en la línea, o un equipo que responde más tarde de lo que espera una lectura.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>an answer from %1 came after its wait (%2); asked again, %1 does not answer within the 2.5 s a read waits: the unit answers later than that, or only at times</source>
        <translation>una respuesta de %1 llegó después de su espera (%2); consultada de nuevo, %1 no responde en los 2,5 s que espera una lectura: el equipo responde más tarde, o solo a veces</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An answer from %1 came after its wait (%2); asked again, %1 does not answer within the 2.5 s a read waits: the unit answers later than that, or only at times.</source>
        <translation>Una respuesta de %1 llegó después de su espera (%2); consultada de nuevo, %1 no responde en los 2,5 s que espera una lectura: el equipo responde más tarde, o solo a veces.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>one of %1</source>
        <translation>una de %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of an answer came after its wait, from %2 (asked within 2.5 s before they came) or from an address asked earlier; asked again, none answers within the 2.5 s a read waits: a unit answers later than that, or something else sends on the line</source>
        <translation>la línea trajo %1 de una respuesta después de su espera, de %2 (consultada en los 2,5 s antes de que llegaran) o de una dirección consultada antes; consultadas de nuevo, ninguna responde en los 2,5 s que espera una lectura: un equipo responde más tarde, u otro aparato envía por la línea</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of an answer came after its wait, from %2 (asked within 2.5 s before they came) or from an address asked earlier; asked again, none answers within the 2.5 s a read waits: a unit answers later than that, or something else sends on the line.</source>
        <translation>La línea trajo %1 de una respuesta después de su espera, de %2 (consultada en los 2,5 s antes de que llegaran) o de una dirección consultada antes; consultadas de nuevo, ninguna responde en los 2,5 s que espera una lectura: un equipo responde más tarde, u otro aparato envía por la línea.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>no unit was asked</source>
        <translation>no se consultó ningún equipo</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A unit that answers later than the scan waits does this too: scan again with a wait of 2500 ms.</source>
        <translation>Un equipo que responde más tarde de lo que espera la exploración también lo hace: vuelva a explorar con una espera de 2500 ms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the cable, then scan again.</source>
        <translation>Compruebe el cable y vuelva a explorar.</translation>
    </message>
</context>
<context>
    <name>SiteTransfers</name>
    <message>
        <location filename="../src/transfer/SiteTransfers.cpp" line="+46"/>
        <source>not read: %1</source>
        <translation>no leído: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read</source>
        <extracomment>A unit&apos;s outcome in the list of units: it was read.</extracomment>
        <translation>leído</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not written: %1</source>
        <translation>no escrito: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>written</source>
        <extracomment>A unit&apos;s outcome in the list of units: it was written.</extracomment>
        <translation>escrito</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>written, but not read back: %1</source>
        <translation>escrito, pero no releído: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>written, but it holds %1 setting other than %2</source>
        <translation>escrito, pero contiene %1 ajuste distinto de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written, but it holds %1 settings other than %2</source>
        <translation>escrito, pero contiene %1 ajustes distintos de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>written and verified</source>
        <translation>escrito y verificado</translation>
    </message>
</context>
<context>
    <name>StoreFrames</name>
    <message>
        <location filename="../src/transfer/StoreFrames.cpp" line="+29"/>
        <source>camera %1</source>
        <translation>cámara %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system block</source>
        <translation>bloque del sistema</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <location filename="../src/transfer/TableFrame.cpp" line="+34"/>
        <source>sequence %1</source>
        <translation>secuencia %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>display tables 5 and 6</source>
        <translation>tablas de pantalla 5 y 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>display table %1</source>
        <translation>tabla de pantalla %1</translation>
    </message>
</context>
<context>
    <name>TelnetComPort</name>
    <message>
        <location filename="../src/link/TelnetComPort.cpp" line="+22"/>
        <source>no parity</source>
        <translation>sin paridad</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>odd parity</source>
        <translation>paridad impar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>paridad par</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mark parity</source>
        <translation>paridad marca</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>space parity</source>
        <translation>paridad espacio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parity %1</source>
        <translation>paridad %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1.5 stop bits</source>
        <translation>1,5 bits de parada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stop bit</source>
        <translation>%1 bit de parada</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stop bits</source>
        <translation>%1 bits de parada</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>a Telnet subnegotiation that went on past %1 bytes</source>
        <translation>una subnegociación Telnet que superó los %1 bytes</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>it set %1 where %2 was asked</source>
        <translation>ajustó %1 cuando se pidió %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it answered %1 with nothing</source>
        <translation>respondió a %1 sin ningún valor</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it answered %1 with %2 where %3</source>
        <translation>respondió a %1 con %2 cuando %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 byte</source>
        <translation>%1 byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is due</source>
        <translation>corresponde %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 are due</source>
        <translation>corresponden %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 baud</source>
        <translation>%1 baudios</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 data bits</source>
        <translation>%1 bits de datos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>sin control de flujo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the speed</source>
        <translation>la velocidad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data bits</source>
        <translation>los bits de datos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the parity</source>
        <translation>la paridad</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the stop bits</source>
        <translation>los bits de parada</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the flow control</source>
        <translation>el control de flujo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>flow control %1</source>
        <translation>control de flujo %1</translation>
    </message>
</context>
<context>
    <name>TransferDisplay</name>
    <message>
        <location filename="../src/app/TransferDisplay.cpp" line="+39"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 - %2</source>
        <extracomment>%1 is what goes over the line, as &quot;Reading camera 6&quot;; %2 the time left, as &quot;about 12 s left&quot;.</extracomment>
        <translation>%1 - %2</translation>
    </message>
</context>
<context>
    <name>TransferMessages</name>
    <message>
        <location filename="../src/transfer/TransferMessages.cpp" line="+6"/>
        <source>No serial port is open, so %1. Pick the port that leads to the unit first.</source>
        <translation>No hay ningún puerto serie abierto, así que %1. Elija primero el puerto que lleva al equipo.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The serial port stopped taking data (%1). %2</source>
        <translation>El puerto serie dejó de aceptar datos (%1). %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The line gives back what qorzul sends, and this time it gave back something else (%1): another sender on the line, noise, or a unit answering while qorzul was still sending. The transfer stopped and nothing of it was kept. Check that nothing else is connected to the line. %2</source>
        <translation>La línea devuelve lo que envía qorzul, y esta vez devolvió otra cosa (%1): otro emisor en la línea, ruido, o un equipo que respondió mientras qorzul aún enviaba. La transferencia se detuvo y no se guardó nada de ella. Compruebe que no haya nada más conectado a la línea. %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;camera 3 and sequence 2&quot;.</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, %2</source>
        <extracomment>An item of a list in front of the rest: &quot;camera 1, camera 2 and camera 3&quot;.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>UnitBlocks</name>
    <message>
        <location filename="../src/transfer/UnitBlocks.cpp" line="+49"/>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>camera %1</source>
        <translation>la cámara %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cameras %1</source>
        <translation>Las cámaras %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cameras %1</source>
        <translation>las cámaras %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables</source>
        <translation>Las tablas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tables</source>
        <translation>las tablas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system block</source>
        <translation>El bloque del sistema</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system block</source>
        <translation>el bloque del sistema</translation>
    </message>
</context>
<context>
    <name>UnitTransfers</name>
    <message>
        <location filename="../src/app/UnitTransfers.cpp" line="+21"/>
        <source>What this unit holds is not known: read it (Upload) or write it (Download) first, here or in Units on the Line, on this port and in this mode; a failed transfer forgets it.</source>
        <translation>No se sabe qué contiene este equipo: léalo (Leer el equipo) o escríbalo (Escribir en el equipo) primero, aquí o en Equipos de la línea, en este puerto y en este modo; una transferencia fallida lo olvida.</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+2"/>
        <source>%1 s</source>
        <extracomment>A duration in seconds, as &quot;49 s&quot;.
----------
A duration in seconds with one decimal, as &quot;1.6 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+30"/>
        <source>Reading %1</source>
        <extracomment>%1 is the block going over the line, as &quot;camera 6&quot; or &quot;the system block&quot;.</extracomment>
        <translation>Leyendo %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>Read from %1 failed</source>
        <translation>Falló la lectura de %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Read %1</source>
        <extracomment>%1 is the unit and its port, as &quot;unit 000 over Com1&quot;.</extracomment>
        <translation>Lectura de %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Read %1 to compare</source>
        <translation>Lectura de %1 para comparar</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+41"/>
        <source>Writing %1</source>
        <translation>Escribiendo %1</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>Write to %1 failed</source>
        <translation>Falló la escritura en %1</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Wrote the whole configuration to %1</source>
        <translation>Escrita toda la configuración en %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: it was not written.</source>
        <extracomment>%1 is a camera the unit&apos;s firmware does not take, as &quot;Camera 14 differs, but a unit with firmware 337 does not take its block&quot;.</extracomment>
        <translation>%1: no se escribió.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing differs from what %1 holds; nothing was sent (%2)</source>
        <extracomment>%1 is the unit and its port, %2 the time of day.</extracomment>
        <translation>Nada difiere de lo que contiene %1; no se envió nada (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Download Changes</source>
        <translation>Escribir los cambios</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Nothing differs from what the unit holds; nothing was sent.</source>
        <translation>Nada difiere de lo que contiene el equipo; no se envió nada.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Wrote %1 to %2</source>
        <extracomment>%1 is what was written, as &quot;cameras 3 and 5 and the tables&quot;; %2 the unit and its port.</extracomment>
        <translation>Escrito %1 en %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was written.</source>
        <extracomment>%1 is one block, as &quot;Camera 3&quot; or &quot;The system block&quot;.</extracomment>
        <translation>%1: escrito.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 were written.</source>
        <extracomment>%1 is several blocks, as &quot;Cameras 3 and 5, the tables and the system block&quot;.</extracomment>
        <translation>%1: escritos.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the unit in this run, so there is nothing to verify: use &amp;Download or Download &amp;Changes first.</source>
        <translation>No se escribió nada en el equipo en esta sesión, así que no hay nada que verificar: use primero &amp;Escribir en el equipo o Escribir los &amp;cambios.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading back %1</source>
        <translation>Releyendo %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify of %1 failed</source>
        <translation>Falló la verificación de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verify: the unit holds what was written</source>
        <translation>Verificar: el equipo contiene lo escrito</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verify: the unit differs in 1 setting</source>
        <translation>Verificar: el equipo difiere en 1 ajuste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify: the unit differs in %1 settings</source>
        <translation>Verificar: el equipo difiere en %1 ajustes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify</source>
        <translation>Verificar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unit %1 over %2</source>
        <extracomment>%1 is the unit address, as &quot;000&quot;; %2 the port, as &quot;Com1&quot;.</extracomment>
        <translation>equipo %1 por %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 at %2 in %3</source>
        <extracomment>%1 is what was done, as &quot;Read unit 000 over Com1&quot;; %2 the time of day; %3 how long it took, as &quot;49 s&quot;.</extracomment>
        <translation>%1 a las %2 en %3</translation>
    </message>
</context>
<context>
    <name>UnitsWindowJobs</name>
    <message>
        <location filename="../src/app/UnitsWindowJobs.cpp" line="+150"/>
        <source>read, but %1. %2</source>
        <extracomment>%1 says why the file was not written, %2 where the read is kept.</extracomment>
        <translation>leído, pero %1. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read into %1</source>
        <translation>leído en %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the configuration</source>
        <translation>la configuración</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>refused: this is the QOR-%1 and the configuration is for the QOR-%2; nothing was sent</source>
        <extracomment>%1 and %2 are models: &quot;9VK&quot;, &quot;16VK&quot;.</extracomment>
        <translation>rechazado: este es el QOR-%1 y la configuración es para el QOR-%2; no se envió nada</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>holds the configuration already; nothing was sent</source>
        <translation>ya contiene la configuración; no se envió nada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing was sent</source>
        <translation>no se envió nada</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>refused: %1; nothing was sent to it</source>
        <extracomment>%1 says why the unit was refused.</extracomment>
        <translation>rechazado: %1; no se le envió nada</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>holds it already; nothing was sent</source>
        <translation>ya la contiene; no se envió nada</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 (%2)</source>
        <extracomment>A unit&apos;s outcome and the blocks sent: &quot;written and verified (camera 3 and system block)&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1, but its file was not updated: %2</source>
        <translation>%1, pero su archivo no se actualizó: %2</translation>
    </message>
</context>
<context>
    <name>UnitsWindowSite</name>
    <message>
        <location filename="../src/app/UnitsWindowSite.cpp" line="+60"/>
        <source>holds</source>
        <translation>coincide</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>differs</source>
        <translation>difiere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>other-model</source>
        <translation>otro modelo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no-reply</source>
        <translation>sin respuesta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shared-address</source>
        <translation>dirección compartida</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not-read</source>
        <translation>sin leer</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open Site...</source>
        <translation>Abrir &amp;instalación...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Site</source>
        <translation>Abrir instalación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the units of a site&apos;s folder (its site.txt).</source>
        <translation>Mostrar los equipos de la carpeta de una instalación (su site.txt).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve Site...</source>
        <translation>&amp;Guardar instalación...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+193"/>
        <source>Save Site</source>
        <translation>Guardar instalación</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>Write the units of the table, with their names, as a site&apos;s folder.</source>
        <translation>Escribir los equipos de la tabla, con sus nombres, como carpeta de una instalación.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;heck Each</source>
        <translation>Compro&amp;bar cada uno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check Each</source>
        <translation>Comprobar cada uno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read each unit checked and say whether it still holds its settings file.</source>
        <translation>Leer cada equipo marcado e indicar si aún contiene su archivo de ajustes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare...</source>
        <translation>Com&amp;parar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the unit&apos;s settings file and compare it with what the unit holds.</source>
        <translation>Abrir el archivo de ajustes del equipo y compararlo con lo que contiene el equipo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply to Each...</source>
        <translation>&amp;Aplicar a cada uno...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to Each</source>
        <translation>Aplicar a cada uno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write a settings file to each unit checked, each keeping the settings named beside it; a unit&apos;s file is updated once it is read back to hold it.</source>
        <translation>Escribir un archivo de ajustes en cada equipo marcado, conservando cada uno los ajustes indicados al lado; el archivo de un equipo se actualiza cuando al releerlo se ve que lo contiene.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings each unit keeps</source>
        <translation>Ajustes que conserva cada equipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings each unit keeps as its own, by name, joined by commas: &quot;title&quot; keeps each camera&apos;s title.</source>
        <extracomment>&quot;title&quot; is the name of a setting as a settings file writes it: it stays as it is.</extracomment>
        <translation>Los ajustes que cada equipo conserva como propios, por nombre, separados por comas: &quot;title&quot; conserva el título de cada cámara.</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="vanished">E&amp;xportar PDF...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E&amp;xport PDF...</source>
        <translation>E&amp;xportar PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site&apos;s record to hand over: its units, when each was last checked, and each unit&apos;s settings file.</source>
        <translation>El informe de la instalación para entregar: sus equipos, cuándo se comprobó cada uno por última vez y el archivo de ajustes de cada equipo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <location line="+1"/>
        <source>Recent Sites</source>
        <translation>Instalaciones recientes</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the recent sites</source>
        <extracomment>Put in a sentence where a site is taken off its list.</extracomment>
        <translation>las instalaciones recientes</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The site&apos;s port</source>
        <translation>El puerto de la instalación</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Keeping:</source>
        <translation>Con&amp;servar:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The site was not opened: %1, line %2: %3</source>
        <translation>La instalación no se abrió: %1, línea %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site was not opened: %1: %2</source>
        <translation>La instalación no se abrió: %1: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Site &quot;%1&quot;: %2 unit from %3.</source>
        <extracomment>%1 is the site&apos;s name, %2 the number of its units, %3 its folder.</extracomment>
        <translation>Instalación &quot;%1&quot;: %2 equipo de %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site &quot;%1&quot;: %2 units from %3.</source>
        <translation>Instalación &quot;%1&quot;: %2 equipos de %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Site port: %1</source>
        <translation>Puerto de la instalación: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site port: %1; the Mode dialog&apos;s port is %2, and the jobs use it.</source>
        <translation>Puerto de la instalación: %1; el puerto del diálogo Modo es %2, y las tareas lo usan.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>never</source>
        <extracomment>When a unit was last checked: never.</extracomment>
        <translation>nunca</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 (its file has changed since)</source>
        <extracomment>%1 is when the unit was last checked, %2 what the check found (&quot;holds&quot;, &quot;differs&quot;).</extracomment>
        <translation>%1, %2 (su archivo ha cambiado desde entonces)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a site file already. Replace it?</source>
        <translation>%1 ya contiene un archivo de instalación. ¿Reemplazarlo?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site was not saved: %1</source>
        <translation>La instalación no se guardó: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved the site&apos;s %1 unit to %2.</source>
        <translation>Se guardó la instalación (%1 equipo) en %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved the site&apos;s %1 units to %2.</source>
        <translation>Se guardó la instalación (%1 equipos) en %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings file yet for %1: Read Each to Folder makes it.</source>
        <translation>Aún no hay archivo de ajustes para %1: Leer cada uno a carpeta lo crea.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file of %1 could not be written.</source>
        <translation>No se pudo escribir el archivo de ajustes de %1.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <extracomment>%1 is a settings file, %2 why it could not be read.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>not a settings file</source>
        <translation>no es un archivo de ajustes</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Nothing was checked: %1</source>
        <translation>No se comprobó nada: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking %1 unit...</source>
        <translation>Comprobando %1 equipo...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 units...</source>
        <translation>Comprobando %1 equipos...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of %2 checked: %3 hold their settings file, %4 differ, %5 could not be read.</source>
        <translation>%1 de %2 comprobados: %3 contienen su archivo de ajustes, %4 difieren, %5 no se pudieron leer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopped before the rest.</source>
        <translation>Se detuvo antes del resto.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When each unit was checked was not kept: %1</source>
        <translation>No se guardó cuándo se comprobó cada equipo: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+29"/>
        <source>%1 Nothing was sent to the units.</source>
        <extracomment>%1 says what went wrong, in a sentence of its own.</extracomment>
        <translation>%1 No se envió nada a los equipos.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Settings files (*.txt)</source>
        <translation>Archivos de ajustes (*.txt)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was sent to the units: %1: %2</source>
        <extracomment>%1 is a settings file, %2 why it could not be read.</extracomment>
        <translation>No se envió nada a los equipos: %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was sent to the units: %1</source>
        <translation>No se envió nada a los equipos: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applying %1 to %2 unit...</source>
        <extracomment>%1 is the settings file, %2 the number of units.</extracomment>
        <translation>Aplicando %1 a %2 equipo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying %1 to %2 units...</source>
        <translation>Aplicando %1 a %2 equipos...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>What each unit was read back to hold was not kept: %1</source>
        <translation>No se guardó lo que contenía cada equipo al releerlo: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not exported: %1</source>
        <translation>El informe no se exportó: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The record was not exported. %1</source>
        <translation>El informe no se exportó. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported the record of the site&apos;s %1 unit (%2 pages) to %3.</source>
        <extracomment>%1 is the number of units, %2 of pages, %3 the PDF file.</extracomment>
        <translation>Se exportó el informe de la instalación (%1 equipo, %2 páginas) a %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported the record of the site&apos;s %1 units (%2 pages) to %3.</source>
        <translation>Se exportó el informe de la instalación (%1 equipos, %2 páginas) a %3.</translation>
    </message>
</context>
<context>
    <name>VerifyOutcome</name>
    <message>
        <location filename="../src/transfer/VerifyOutcome.cpp" line="+45"/>
        <source>The unit holds what was written (%1 block checked).</source>
        <translation>El equipo contiene lo escrito (%1 bloque comprobado).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unit holds what was written (%1 blocks checked).</source>
        <translation>El equipo contiene lo escrito (%1 bloques comprobados).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: written %2, unit holds %3</source>
        <translation>%1: escrito %2, el equipo contiene %3</translation>
    </message>
</context>
<context>
    <name>WriteConfiguration</name>
    <message>
        <location filename="../src/transfer/WriteConfiguration.cpp" line="+16"/>
        <source>The unit holds only part of the configuration: check the cable and the adapter, then write again.</source>
        <translation>El equipo solo contiene parte de la configuración: compruebe el cable y el adaptador y vuelva a escribir.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>nothing was sent to the unit</source>
        <translation>no se envió nada al equipo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the system block</source>
        <translation>el bloque del sistema</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+22"/>
        <source>Configures QOR-9VK and QOR-16VK video multiplexers.</source>
        <translation>Configura multiplexores de vídeo QOR-9VK y QOR-16VK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A settings file to open after the Mode dialog.</source>
        <translation>Un archivo de ajustes que se abre tras el diálogo Modo.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>qorzul opens one settings file at a time, and %1 were given. Start it with one FILE and open the others with &quot;Open&quot; in the &quot;File&quot; menu.</source>
        <extracomment>%1 is how many files were given. FILE is the name the help gives the argument.</extracomment>
        <translation>qorzul abre un archivo de ajustes cada vez, y se indicaron %1. Inícielo con un solo FILE y abra los demás con &quot;Abrir&quot; en el menú &quot;Archivo&quot;.</translation>
    </message>
</context>
<context>
    <name>qorzul::CameraSetupPage</name>
    <message>
        <location filename="../src/pages/CameraSetupPage.cpp" line="+184"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>qorzul::CameraZonesPage</name>
    <message>
        <location filename="../src/pages/CameraZonesPage.cpp" line="+60"/>
        <source>Arrow keys move the cell; Space marks or clears it</source>
        <translation>Las flechas mueven la celda; Espacio la marca o la borra</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No camera is chosen on the Camera : Setup page.</source>
        <translation>No hay ninguna cámara elegida en la página Cámara: Ajustes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Camera %1</source>
        <translation>Cámara %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, as chosen on the Camera : Setup page</source>
        <comment>%1 is the camera, with its title</comment>
        <translation>%1, elegida en la página Cámara: Ajustes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 (%2)</source>
        <comment>a camera and its title</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+127"/>
        <source>%1, row %2, column %3, marked</source>
        <translation>%1, fila %2, columna %3, marcada</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, row %2, column %3, clear</source>
        <translation>%1, fila %2, columna %3, sin marcar</translation>
    </message>
</context>
<context>
    <name>qorzul::CompareCommands</name>
    <message>
        <location filename="../src/app/CompareCommands.cpp" line="+48"/>
        <source>what %1 holds</source>
        <extracomment>%1 is the unit and its port, as &quot;unit 000 over Com1&quot;.</extracomment>
        <translation>lo que contiene %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the factory settings of %1</source>
        <extracomment>%1 is the model, as &quot;QOR-16VK&quot;.</extracomment>
        <translation>los valores de fábrica de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factory settings</source>
        <translation>Valores de fábrica</translation>
    </message>
</context>
<context>
    <name>qorzul::CompareWindow</name>
    <message>
        <location filename="../src/app/CompareWindow.cpp" line="+71"/>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This configuration</source>
        <translation>Esta configuración</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The other side</source>
        <translation>El otro lado</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Take This Value</source>
        <translation>Tomar este valor</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+103"/>
        <source>Take All</source>
        <translation>Tomar todo</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Download &amp;Changes</source>
        <translation>Escribir los &amp;cambios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Compared with %1.</source>
        <extracomment>%1 is the other side, as &quot;what unit 000 over Com1 holds&quot; or &quot;the factory settings&quot;.</extracomment>
        <translation>Comparado con %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The other side is %1; this window is laid out for %2.</source>
        <extracomment>%1 and %2 are configurations, as &quot;a QOR-9VK configuration in PAL&quot;.</extracomment>
        <translation>El otro lado es %1; esta ventana está dispuesta para %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The steps in brackets differ.</source>
        <translation>Los pasos entre corchetes difieren.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No setting differs.</source>
        <translation>Ningún ajuste difiere.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download Changes would send nothing: the unit holds every block as it is here.</source>
        <translation>Escribir los cambios no enviaría nada: el equipo contiene cada bloque tal como está aquí.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download Changes would send %1 block (%2), about %3 s.</source>
        <extracomment>%2 names the blocks, as &quot;camera 3, sequence 2 and system block&quot;; %3 is seconds.</extracomment>
        <translation>Escribir los cambios enviaría %1 bloque (%2), unos %3 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Changes would send %1 blocks (%2), about %3 s.</source>
        <translation>Escribir los cambios enviaría %1 bloques (%2), unos %3 s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Take %1</source>
        <extracomment>A step of the undo history; %1 is the setting, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>Tomar %1</translation>
    </message>
</context>
<context>
    <name>qorzul::DisplayPage</name>
    <message>
        <location filename="../src/pages/DisplayPage.cpp" line="+58"/>
        <source>Set Display</source>
        <translation>Ajustar pantalla</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Display</source>
        <translation>Elegir pantalla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
</context>
<context>
    <name>qorzul::EditorPages</name>
    <message>
        <location filename="../src/app/EditorPages.cpp" line="+47"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital Display</source>
        <translation>Pantalla digital</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera : Setup</source>
        <translation>Cámara: Ajustes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera : Zones</source>
        <translation>Cámara: Zonas</translation>
    </message>
</context>
<context>
    <name>qorzul::LanguageMenu</name>
    <message>
        <location filename="../src/app/LanguageMenu.cpp" line="+27"/>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language you chose takes effect when the program next starts.</source>
        <translation>El idioma elegido se aplicará la próxima vez que se inicie el programa.</translation>
    </message>
</context>
<context>
    <name>qorzul::LineTestWindow</name>
    <message>
        <location filename="../src/app/LineTestWindow.cpp" line="+52"/>
        <source>Test the Line</source>
        <translation>Probar la línea</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress of the test</source>
        <translation>Progreso de la prueba</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What the test found</source>
        <translation>Lo que halló la prueba</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test &amp;Again</source>
        <translation>Probar de &amp;nuevo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy what the test found, to paste into a message</source>
        <translation>Copiar lo que halló la prueba, para pegarlo en un mensaje</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1, unit address %2; the Mode dialog gives QOR-%3, %4.</source>
        <extracomment>%1 is the port, %2 the unit address, %3 the model (&quot;9VK&quot;), %4 the video standard.</extracomment>
        <translation>%1, dirección del equipo %2; el diálogo Modo indica QOR-%3, %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, unit address %2; the Mode dialog gives no model, %3.</source>
        <extracomment>%1 is the port, %2 the unit address, %3 the video standard.</extracomment>
        <translation>%1, dirección del equipo %2; el diálogo Modo no indica modelo, %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asking the unit...</source>
        <translation>Consultando el equipo...</translation>
    </message>
</context>
<context>
    <name>qorzul::MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+88"/>
        <source>%1[*] - QOR Upload/Download</source>
        <translation>%1[*] - QOR Lectura/Escritura</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As</source>
        <translation>Guardar &amp;como</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xportar PDF...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Communication</source>
        <translation>&amp;Comunicación</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting</source>
        <translation>Ajuste</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remote Keyboard</source>
        <translation>&amp;Teclado remoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Upload</source>
        <translation>&amp;Leer el equipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Download</source>
        <translation>&amp;Escribir en el equipo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick Read</source>
        <translation>Lectura rápida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload and Verify take each reply as soon as it is whole instead of waiting 2.5 s.</source>
        <translation>Leer el equipo y Verificar toman cada respuesta en cuanto está completa, en lugar de esperar 2,5 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download &amp;Changes</source>
        <translation>Escribir los &amp;cambios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Verify</source>
        <translation>&amp;Verificar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify After Download</source>
        <translation>Verificar tras escribir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read back what Download and Download Changes sent, every time.</source>
        <translation>Releer siempre lo que enviaron Escribir en el equipo y Escribir los cambios.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Units on the &amp;Line...</source>
        <translation>E&amp;quipos de la línea...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test the Line</source>
        <translation>&amp;Probar la línea</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Line &amp;Trace...</source>
        <translation>Guardar la &amp;traza de la línea...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Compare with the U&amp;nit</source>
        <translation>Comparar con el &amp;equipo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with a F&amp;ile...</source>
        <translation>Comparar con un &amp;archivo...</translation>
    </message>
    <message>
        <source>Compare with the &amp;Unit</source>
        <translation type="vanished">Comparar con el &amp;equipo</translation>
    </message>
    <message>
        <source>Compare with a &amp;File...</source>
        <translation type="vanished">Comparar con un &amp;archivo...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with &amp;Factory Settings</source>
        <translation>Comparar con los &amp;valores de fábrica</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step undone, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step done again, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download</source>
        <translation>Escribir en el equipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you use QOR-16VK</source>
        <translation>¿Usa un QOR-16VK?</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Write only what differs from what the unit holds.</source>
        <translation>Escribir solo lo que difiere de lo que contiene el equipo.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read back the blocks the last write sent and compare them.</source>
        <translation>Releer los bloques que envió la última escritura y compararlos.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was written in this run, so there is nothing to verify.</source>
        <translation>No se escribió nada en esta sesión, así que no hay nada que verificar.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>QOR</source>
        <extracomment>The title of the About box: the short name of the units qorzul configures.</extracomment>
        <translation>QOR</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>qorzul %1 - configuration for QOR-9VK and QOR-16VK multiplexers - MIT licence</source>
        <extracomment>%1 is the program&apos;s version.</extracomment>
        <translation>qorzul %1 - configuración para multiplexores QOR-9VK y QOR-16VK - licencia MIT</translation>
    </message>
</context>
<context>
    <name>qorzul::ManualWindow</name>
    <message>
        <location filename="../src/app/ManualWindow.cpp" line="+116"/>
        <source>qorzul Manual</source>
        <translation>Manual de qorzul</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Click to see the picture at its full size.</source>
        <translation>Haga clic para ver la imagen a tamaño completo.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>qorzul Manual: %1</source>
        <extracomment>The window of a picture of the manual: %1 is its caption, or its file&apos;s name.</extracomment>
        <translation>Manual de qorzul: %1</translation>
    </message>
</context>
<context>
    <name>qorzul::ModeDialog</name>
    <message>
        <location filename="../src/app/ModeDialog.cpp" line="+64"/>
        <location line="+33"/>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Please Select Comport</source>
        <translation>Seleccione el puerto COM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Com%1 is %2</source>
        <extracomment>%1 is the port&apos;s number, %2 the system&apos;s device, as &quot;Com1 is /dev/ttyS0&quot;.</extracomment>
        <translation>Com%1 es %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Com%1 = %2</source>
        <extracomment>%1 is the port&apos;s number, %2 the system&apos;s device, as &quot;Com1 = /dev/ttyS0&quot;.</extracomment>
        <translation>Com%1 = %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Rev 3.38</source>
        <translation>Rev 3.38</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rev 3.37</source>
        <translation>Rev 3.37</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Network Port...</source>
        <translation>Puerto de red...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A unit behind a serial device server (ser2net, or a device server in TCP server mode): asks for its address and connects.</source>
        <translation>Un equipo tras un servidor de dispositivos serie (ser2net, o un servidor de dispositivos en modo servidor TCP): pide su dirección y se conecta.</translation>
    </message>
</context>
<context>
    <name>qorzul::NetworkPortDialog</name>
    <message>
        <location filename="../src/app/NetworkPortDialog.cpp" line="+40"/>
        <source>The program paces every byte 10 ms apart, but a slow or uneven network can bunch bytes before they reach the device server, and the unit may then miss some. Turn on &quot;Verify After Download&quot; (menu Communication) so that every write is read back and checked.</source>
        <translation>El programa separa cada byte 10 ms, pero una red lenta o irregular puede agrupar bytes antes de que lleguen al servidor de dispositivos, y el equipo puede entonces perder alguno. Active &quot;Verificar tras escribir&quot; (menú Comunicación) para que cada escritura se relea y se compruebe.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Network Port</source>
        <translation>Puerto de red</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Raw TCP (line set to 1200 8N1 on the server)</source>
        <translation>TCP sin procesar (línea ajustada a 1200 8N1 en el servidor)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RFC 2217 (Telnet; the program sets 1200 8N1)</source>
        <translation>RFC 2217 (Telnet; el programa ajusta 1200 8N1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>devserver.example or 192.168.1.20</source>
        <translation>devserver.example o 192.168.1.20</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connection:</source>
        <translation>Conexión:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Give the device server&apos;s host name or IP address.</source>
        <translation>Indique el nombre de host o la dirección IP del servidor de dispositivos.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the TCP port the device server listens on, 1 to %1.</source>
        <translation>Indique el puerto TCP en que escucha el servidor de dispositivos, de 1 a %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port is a number from 1 to %1, not %2.</source>
        <extracomment>%1 is the highest port, %2 what was typed.</extracomment>
        <translation>El puerto es un número de 1 a %1, no %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a host name or an IP address.</source>
        <translation>&quot;%1&quot; no es un nombre de host ni una dirección IP.</translation>
    </message>
</context>
<context>
    <name>qorzul::PageBase</name>
    <message>
        <location filename="../src/pages/PageBase.cpp" line="+77"/>
        <source>CAM-%1</source>
        <comment>a camera as the camera lists name it: CAM-01</comment>
        <translation>CAM-%1</translation>
    </message>
    <message>
        <location line="+296"/>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <location filename="../src/pages/PageBase.h" line="+90"/>
        <source>%1, %2</source>
        <comment>a control&apos;s name: the caption it shares, then its own part</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>qorzul::RecentFiles</name>
    <message>
        <location filename="../src/app/RecentFiles.cpp" line="+14"/>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the recent files</source>
        <extracomment>The list a file that is gone is taken off.</extracomment>
        <translation>los archivos recientes</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>&amp;%1 %2</source>
        <extracomment>%1 is the item&apos;s number, %2 the file&apos;s name.</extracomment>
        <translation>&amp;%1 %2</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>&quot;%1&quot; is no longer there, so it was taken off %2.</source>
        <extracomment>%1 is the file or folder, %2 the list, as &quot;the recent files&quot;.</extracomment>
        <translation>&quot;%1&quot; ya no existe, así que se quitó de %2.</translation>
    </message>
</context>
<context>
    <name>qorzul::RecordCommands</name>
    <message>
        <location filename="../src/app/RecordCommands.cpp" line="+34"/>
        <source>the factory defaults</source>
        <translation>los valores de fábrica</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, with changes not saved</source>
        <extracomment>%1 is where the configuration comes from, as &quot;the file site-a.txt&quot; or &quot;the factory defaults&quot;.</extracomment>
        <translation>%1, con cambios sin guardar</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>El informe no se pudo imprimir en %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files(*.pdf);;All Files(*.*)</source>
        <translation>Archivos PDF(*.pdf);;Todos los archivos(*.*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The record was not exported. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>El informe no se exportó. %1</translation>
    </message>
</context>
<context>
    <name>qorzul::RemoteKeyboard</name>
    <message>
        <location filename="../src/app/RemoteKeyboard.cpp" line="+22"/>
        <source>Remote Keyboard</source>
        <translation>Teclado remoto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Varnholt</source>
        <extracomment>The name the unit&apos;s panel carries above these keys.</extracomment>
        <translation>Varnholt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera Button</source>
        <translation>Teclas de cámara</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Camera %1</source>
        <extracomment>%1 is the camera&apos;s number.</extracomment>
        <translation>Cámara %1</translation>
    </message>
</context>
<context>
    <name>qorzul::SequencePage</name>
    <message>
        <location filename="../src/pages/SequencePage.cpp" line="+21"/>
        <source>Sequence No.</source>
        <translation>Secuencia núm.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence step</source>
        <translation>Paso de secuencia</translation>
    </message>
</context>
<context>
    <name>qorzul::SettingsDocument</name>
    <message>
        <location filename="../src/app/SettingsDocument.cpp" line="+49"/>
        <source>Text Files(*.txt);;All Files(*.*)</source>
        <translation>Archivos de texto(*.txt);;Todos los archivos(*.*)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Opened %1</source>
        <translation>Abierto %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds %2; the window is laid out for %3.</source>
        <extracomment>%1 is the file, %2 and %3 models, as &quot;QOR-9VK&quot;.</extracomment>
        <translation>%1 contiene %2; la ventana está dispuesta para %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The settings were not saved. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>Los ajustes no se guardaron. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saved %1</source>
        <translation>Guardado %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>factory settings</source>
        <translation>valores de fábrica</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save the changes</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
</context>
<context>
    <name>qorzul::SpinTextPair</name>
    <message>
        <location filename="../src/pages/SpinTextPair.cpp" line="+136"/>
        <source>Up and Down change the value</source>
        <translation>Arriba y Abajo cambian el valor</translation>
    </message>
</context>
<context>
    <name>qorzul::SystemPage</name>
    <message>
        <location filename="../src/pages/SystemPage.cpp" line="+144"/>
        <source>%1 %2</source>
        <comment>a record rate&apos;s caption and its unit: Normal Fields</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hour</source>
        <translation>hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute</source>
        <translation>minuto</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>character %1</source>
        <translation>carácter %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Current Time</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>DD:MM:YY</source>
        <comment>the order of the date fields below: day, month, year</comment>
        <translation>DD:MM:AA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM:DD:YY</source>
        <comment>the order of the date fields below: month, day, year</comment>
        <translation>MM:DD:AA</translation>
    </message>
</context>
<context>
    <name>qorzul::TimersPage</name>
    <message>
        <location filename="../src/pages/TimersPage.cpp" line="+99"/>
        <source>Timer No.</source>
        <translation>Temporizador núm.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
</context>
<context>
    <name>qorzul::UnitsWindow</name>
    <message>
        <location filename="../src/app/UnitsWindow.cpp" line="+71"/>
        <source>about %1 s left</source>
        <translation>quedan unos %1 s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (Mode dialog: %2)</source>
        <extracomment>%1 is what the unit is, %2 what the Mode dialog is set for: a model or a video standard.</extracomment>
        <translation>%1 (diálogo Modo: %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This unit is %1; the Mode dialog is set for %2.</source>
        <translation>Este equipo es %1; el diálogo Modo está ajustado para %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Units on the Line</source>
        <translation>Equipos de la línea</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>First address to scan</source>
        <translation>Primera dirección a explorar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last address to scan</source>
        <translation>Última dirección a explorar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait for an answer</source>
        <translation>Esperar respuesta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source> ms</source>
        <extracomment>The unit of the wait, after its number: &quot;250 ms&quot;.</extracomment>
        <translation> ms</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>How long an address is given to start its answer; units that answer late need up to 2500 ms.</source>
        <translation>Cuánto tiempo tiene una dirección para empezar a responder; los equipos que responden tarde necesitan hasta 2500 ms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Scan</source>
        <translation>&amp;Explorar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scan</source>
        <translation>Explorar</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Addresses &amp;from</source>
        <translation>Direcciones &amp;desde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <extracomment>Between the first and the last address to scan: &quot;Addresses from 000 to 099&quot;.</extracomment>
        <translation>&amp;hasta</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wait for an answer</source>
        <translation>Esperar &amp;respuesta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Units found</source>
        <translation>Equipos encontrados</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video standard</source>
        <translation>Norma de vídeo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>The column of how soon each unit answered the scan.</extracomment>
        <translation>Respuesta</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last checked</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the units that Read Each and Write to Each take.</source>
        <translation>Marque los equipos a los que se aplican Leer cada uno y Escribir en cada uno.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the last job did</source>
        <translation>Lo que hizo la última tarea</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan to find the units on the line.</source>
        <translation>Explore para encontrar los equipos de la línea.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use This Unit</source>
        <translation>&amp;Usar este equipo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use This Unit</source>
        <translation>Usar este equipo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every later command goes to the unit of the row chosen.</source>
        <translation>Cada orden posterior va al equipo de la fila elegida.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read Each to Folder...</source>
        <translation>&amp;Leer cada uno a carpeta...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Each to Folder</source>
        <translation>Leer cada uno a carpeta</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write to &amp;Each</source>
        <translation>Escribir en &amp;cada uno</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write to Each</source>
        <translation>Escribir en cada uno</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the configuration to each unit checked: only what differs where this run knows what the unit holds, read back when Verify After Download is checked.</source>
        <translation>Escribir la configuración en cada equipo marcado: solo lo que difiere donde esta sesión sabe lo que contiene el equipo, y releído cuando Verificar tras escribir está marcado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sto&amp;p</source>
        <translation>De&amp;tener</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop after the unit being done now.</source>
        <translation>Detener tras el equipo en curso.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Stopping after the unit being done now...</source>
        <translation>Deteniendo tras el equipo en curso...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The first address %1 comes after the last %2; nothing was sent.</source>
        <translation>La primera dirección %1 va después de la última %2; no se envió nada.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Asking %1 addresses, about %2 s (about %3 s more for each unit that answers)...</source>
        <translation>Consultando %1 direcciones, unos %2 s (unos %3 s más por cada equipo que responda)...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 unit found at %2 address.</source>
        <translation>%1 equipo encontrado en %2 dirección.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 unit found at %2 addresses.</source>
        <translation>%1 equipo encontrado entre %2 direcciones.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units found at %2 address.</source>
        <translation>%1 equipos encontrados en %2 dirección.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units found at %2 addresses.</source>
        <translation>%1 equipos encontrados entre %2 direcciones.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopped: %1 of %2 addresses were not asked.</source>
        <translation>Detenido: %1 de %2 direcciones no se consultaron.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two units may share address %1: give each its own address.</source>
        <extracomment>%1 lists addresses: &quot;004, 017&quot;.</extracomment>
        <translation>Puede que dos equipos compartan la dirección %1: asigne a cada uno su propia dirección.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two units may share addresses %1: give each its own address.</source>
        <translation>Puede que dos equipos compartan las direcciones %1: asigne a cada uno su propia dirección.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan ended at %1: something keeps sending on the line.</source>
        <translation>La exploración terminó en %1: algo sigue enviando por la línea.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is at fault at address %1: see the table.</source>
        <translation>La línea falla en la dirección %1: vea la tabla.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The line is at fault at addresses %1: see the table.</source>
        <translation>La línea falla en las direcciones %1: vea la tabla.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 ms, late</source>
        <translation>%1 ms, tarde</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Every command now goes to unit %1: the System page&apos;s address lists show it.</source>
        <translation>Cada orden va ahora al equipo %1: las listas de dirección de la página Sistema lo muestran.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading %1 unit...</source>
        <translation>Leyendo %1 equipo...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading %1 units...</source>
        <translation>Leyendo %1 equipos...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the configuration to %1 unit...</source>
        <translation>Escribiendo la configuración en %1 equipo...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing the configuration to %1 units...</source>
        <translation>Escribiendo la configuración en %1 equipos...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A unit confirms nothing it stores: with Verify After Download checked each one is read back.</source>
        <translation>Un equipo no confirma nada de lo que guarda: con Verificar tras escribir marcado, cada uno se vuelve a leer.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 units written; %3 already held it.</source>
        <extracomment>%1 of the %2 units took the configuration, %3 held it already.</extracomment>
        <translation>%1 de %2 equipos escritos; %3 ya la contenían.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 units given it; %3 already held it.</source>
        <translation>%1 de %2 equipos la recibieron; %3 ya la contenían.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 unit read.</source>
        <translation>%1 de %2 equipo leído.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units read.</source>
        <translation>%1 de %2 equipos leídos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 unit written.</source>
        <translation>%1 de %2 equipo escrito.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units written.</source>
        <translation>%1 de %2 equipos escritos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 unit given it.</source>
        <extracomment>The settings file was given to %1 of %2 units.</extracomment>
        <translation>%1 de %2 equipo la recibió.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units given it.</source>
        <translation>%1 de %2 equipos la recibieron.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The unit already held this configuration; nothing was sent.</source>
        <translation>El equipo ya tenía esta configuración; no se envió nada.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units already held this configuration; nothing was sent.</source>
        <translation>%1 equipos ya tenían esta configuración; no se envió nada.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One failed: see its result.</source>
        <translation>Uno falló: vea su resultado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 failed: see its result.</source>
        <translation>%1 fallaron: vea sus resultados.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: one unit was not done.</source>
        <translation>Detenido: un equipo quedó sin hacer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: %1 units were not done.</source>
        <translation>Detenido: %1 equipos quedaron sin hacer.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in progress...</source>
        <translation>en curso...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not done: the job was stopped before this unit</source>
        <translation>sin hacer: la tarea se detuvo antes de este equipo</translation>
    </message>
</context>
</TS>
