<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <location filename="../src/backups/Backups.cpp" line="+43"/>
        <source>Cannot create the backup folder %1.</source>
        <translation>Der Sicherungsordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No backup of the configuration read could be kept either.</source>
        <translation>Auch von der gelesenen Konfiguration konnte keine Sicherung angelegt werden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The configuration read is kept in the backups: %1</source>
        <translation>Die gelesene Konfiguration ist in den Sicherungen aufbewahrt: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No backup of the configuration could be kept in %1. %2</source>
        <translation>Keine Sicherung der Konfiguration konnte in %1 angelegt werden. %2</translation>
    </message>
</context>
<context>
    <name>ChangePlan</name>
    <message>
        <location filename="../src/transfer/ChangePlan.cpp" line="+31"/>
        <source>Camera %1 differs, but a unit with firmware %2 does not take its block</source>
        <translation>Kamera %1 unterscheidet sich, aber ein Gerät mit Firmware %2 nimmt ihren Block nicht an</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>camera %1 differs, but a unit with firmware %2 does not take its block</source>
        <translation>Kamera %1 unterscheidet sich, aber ein Gerät mit Firmware %2 nimmt ihren Block nicht an</translation>
    </message>
</context>
<context>
    <name>CompareRows</name>
    <message>
        <location filename="../src/image/CompareRows.cpp" line="+30"/>
        <source>Digital Display</source>
        <translation>Digitalanzeige</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digital Display %1 page %2</source>
        <translation>Digitalanzeige %1 Seite %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digital Display %1</source>
        <translation>Digitalanzeige %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence %1</source>
        <translation>Sequenz %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timers</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera %1 zones</source>
        <translation>Kamera %1 Zonen</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1 (no page shows it)</source>
        <translation>Byte %1 (auf keiner Seite)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries the page does not show</source>
        <translation>Einträge, die die Seite nicht zeigt</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sequence Timer %1 %2</source>
        <translation>Sequenz-Zeitplan %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timer %1 %2</source>
        <translation>Bildumschalter-Zeitplan %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm Timer %1 %2</source>
        <translation>Alarmzeit %1 %2</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 of %2 cells marked</source>
        <translation>%1 von %2 Feldern markiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 cells marked (%3 marked, %4 cleared)</source>
        <translation>%1 von %2 Feldern markiert (%3 markiert, %4 gelöscht)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cell</source>
        <translation>%1 Feld</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells</source>
        <translation>%1 Felder</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>the %1 in %2</source>
        <translation>das %1 in %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a %1 configuration in %2</source>
        <translation>eine %1-Konfiguration in %2</translation>
    </message>
</context>
<context>
    <name>EchoFilter</name>
    <message>
        <location filename="../src/link/EchoFilter.cpp" line="+79"/>
        <source>the line gave back %1 where qorzul had sent %2 %3 ms before</source>
        <translation>die Leitung gab %1 zurück, qorzul hatte %3 ms zuvor %2 gesendet</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <location filename="../src/image/EditHistory.cpp" line="+61"/>
        <source>Display 4X Page %1</source>
        <translation>Anzeige 4X Seite %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display 9X Page %1</source>
        <translation>Anzeige 9X Seite %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display 16X Page 1</source>
        <translation>Anzeige 16X Seite 1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Sequence %1</source>
        <translation>Sequenz %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>System Byte %1</source>
        <translation>System-Byte %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera %1 Byte %2</source>
        <translation>Kamera %1 Byte %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence Timer %1 %2</source>
        <translation>Sequenz-Zeitplan %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timer %1 %2</source>
        <translation>Bildumschalter-Zeitplan %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera %1 Alarm Timer %2 %3</source>
        <translation>Kamera %1 Alarmzeit %2 %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera %1 %2</source>
        <translation>Kamera %1 %2</translation>
    </message>
</context>
<context>
    <name>EscapePairs</name>
    <message>
        <location filename="../src/transfer/EscapePairs.cpp" line="+91"/>
        <source>Camera %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>Kamera %1 enthält 254 und 2 an den Bytes %2 und %3 (%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sequence %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>Sequenz %1 enthält 254 und 2 an den Bytes %2 und %3 (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display tables 5 and 6 (sent together) hold 254 and 2 at bytes %1 and %2 (%3)</source>
        <translation>Anzeigetabellen 5 und 6 (zusammen gesendet) enthalten 254 und 2 an den Bytes %1 und %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display table %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>Anzeigetabelle %1 enthält 254 und 2 an den Bytes %2 und %3 (%4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system settings hold 254 and 2 at bytes %1 and %2 (%3)</source>
        <translation>Die Systemeinstellungen enthalten 254 und 2 an den Bytes %1 und %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1; the unit would read them as one byte. Nothing was sent to the unit: change that setting and write again.</source>
        <translation>%1; das Gerät würde sie als ein Byte lesen. Nichts wurde an das Gerät gesendet: ändern Sie diese Einstellung und schreiben Sie erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>And %1 more places like these.</source>
        <translation>Und %1 weitere solche Stellen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unit would read each 254 and 2 as one byte. Nothing was sent to the unit: change those settings and write again.</source>
        <translation>Das Gerät würde jedes 254 und 2 als ein Byte lesen. Nichts wurde an das Gerät gesendet: ändern Sie diese Einstellungen und schreiben Sie erneut.</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <location filename="../src/files/FileIo.cpp" line="+34"/>
        <source>it is not a regular file</source>
        <translation>es ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>it is a symbolic link to &quot;%1&quot;, outside the folder; it was left as it is</source>
        <translation>sie ist ein symbolischer Link auf „%1“ außerhalb des Ordners; sie blieb unverändert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Bytes</translation>
    </message>
</context>
<context>
    <name>LineTestReport</name>
    <message>
        <location filename="../src/transfer/LineTestReport.cpp" line="+25"/>
        <source>check that the unit&apos;s serial speed is set to 1200 baud, then the cable for a loose contact or a source of noise</source>
        <translation>prüfen Sie, ob die serielle Geschwindigkeit des Geräts auf 1200 Baud steht, dann das Kabel auf Wackelkontakt oder eine Störquelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>choose %1 in the Mode dialog (Communication, Setting), or check that this is the unit meant</source>
        <translation>wählen Sie %1 im Modus-Dialog (Kommunikation, Einstellung), oder prüfen Sie, ob dies das gemeinte Gerät ist</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unit %1 answered after %2 ms: a %3, %4, that sends %5 character past the last position read.</source>
        <translation>Gerät %1 antwortete nach %2 ms: ein %3, %4, das %5 Zeichen nach der letzten gelesenen Position sendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unit %1 answered after %2 ms: a %3, %4, that sends %5 characters past the last position read.</source>
        <translation>Gerät %1 antwortete nach %2 ms: ein %3, %4, das %5 Zeichen nach der letzten gelesenen Position sendet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>give each unit its own address on its setup menu</source>
        <translation>geben Sie jedem Gerät in seinem Setup-Menü eine eigene Adresse</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>What to do: %1.</source>
        <translation>Abhilfe: %1.</translation>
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
        <translation>Nichts antwortete an Adresse %1 innerhalb von 2,5 s. Die wahrscheinlichen Ursachen, die wahrscheinlichste zuerst:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the unit has another address: &quot;Units on the Line...&quot; in the Communication menu lists the units on the line</source>
        <translation>das Gerät hat eine andere Adresse: „Geräte an der Leitung...“ im Menü Kommunikation listet die Geräte an der Leitung auf</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the wiring, or the unit is powered off: check the unit&apos;s power, the cable and its pins (the computer&apos;s transmit to the unit&apos;s receive, and the ground)</source>
        <translation>die Verkabelung, oder das Gerät ist ausgeschaltet: prüfen Sie die Stromversorgung des Geräts, das Kabel und seine Pins (Senden des Computers an Empfangen des Geräts, und Masse)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unit&apos;s own serial speed: it must be set to 1200 baud</source>
        <translation>die eigene serielle Geschwindigkeit des Geräts: sie muss auf 1200 Baud stehen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The line gives back what is sent (an adapter that hears itself, as many two-wire RS-485 adapters do); qorzul takes its own characters out of what it receives, so this needs nothing.</source>
        <translation>Die Leitung gibt zurück, was gesendet wird (ein Adapter, der sich selbst hört, wie viele zweiadrige RS-485-Adapter); qorzul entfernt seine eigenen Zeichen aus dem Empfangenen, daher ist nichts zu tun.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The unit is a %1, not the %2 that the Mode dialog gives.</source>
        <translation>Das Gerät ist ein %1, nicht ein %2, wie im Modus-Dialog angegeben.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The unit uses %1, not the %2 that the Mode dialog gives.</source>
        <translation>Das Gerät verwendet %1, nicht %2, wie im Modus-Dialog angegeben.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>On this computer:</source>
        <translation>Auf diesem Computer:</translation>
    </message>
</context>
<context>
    <name>LineTraceCommand</name>
    <message>
        <location filename="../src/app/LineTraceCommand.cpp" line="+17"/>
        <source>Text Files(*.txt);;All Files(*.*)</source>
        <translation>Textdateien(*.txt);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The line trace was not saved. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>Das Leitungsprotokoll wurde nicht gespeichert. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line trace saved to %1; attach it when asking for help.</source>
        <translation>Leitungsprotokoll in %1 gespeichert; fügen Sie es an, wenn Sie um Hilfe bitten.</translation>
    </message>
</context>
<context>
    <name>NetworkAddress</name>
    <message>
        <location filename="../src/link/NetworkAddress.cpp" line="+39"/>
        <source>%1 is not a network port: give tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, for example rfc2217://192.168.1.20:2217.</source>
        <translation>%1 ist kein Netzwerkanschluss: geben Sie tcp://HOST:PORT oder rfc2217://HOST:PORT mit PORT 1..65535 an, zum Beispiel rfc2217://192.168.1.20:2217.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a network port qorzul speaks. It speaks two kinds, raw TCP and Telnet with Com Port Control: give tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, for example rfc2217://192.168.1.20:2217.</source>
        <translation>%1 ist kein Netzwerkanschluss, den qorzul unterstützt. Es unterstützt zwei Arten, rohes TCP und Telnet mit Com Port Control: geben Sie tcp://HOST:PORT oder rfc2217://HOST:PORT mit PORT 1..65535 an, zum Beispiel rfc2217://192.168.1.20:2217.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The host &quot;%1&quot; of %2 was not found. Check the name, or give the device server&apos;s IP address.</source>
        <translation>Der Host „%1“ von %2 wurde nicht gefunden. Prüfen Sie den Namen, oder geben Sie die IP-Adresse des Geräteservers an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device server at %1 refused the connection. Check the port number, and that the server (ser2net or the device server&apos;s TCP server mode) is running and listens on that port.</source>
        <translation>Der Geräteserver bei %1 hat die Verbindung abgelehnt. Prüfen Sie die Anschlussnummer und ob der Server (ser2net oder der TCP-Servermodus des Geräteservers) läuft und an diesem Anschluss lauscht.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No answer from %1 within %2 seconds. Check that the device server is on and reachable from this computer; a firewall may drop the connection.</source>
        <translation>Keine Antwort von %1 innerhalb von %2 Sekunden. Prüfen Sie, ob der Geräteserver eingeschaltet und von diesem Computer erreichbar ist; eine Firewall verwirft eventuell die Verbindung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 closed the connection. Another program may hold the unit&apos;s port there, or the server takes one connection at a time.</source>
        <translation>Der Geräteserver bei %1 hat die Verbindung geschlossen. Eventuell belegt dort ein anderes Programm den Anschluss des Geräts, oder der Server nimmt nur eine Verbindung gleichzeitig an.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 does not take line settings over RFC 2217 (Telnet Com Port Control). Turn RFC 2217 on there, or give the port as tcp://%1 and set the line to 1200 baud 8N1 on the server.</source>
        <translation>Der Geräteserver bei %1 nimmt keine Leitungseinstellungen über RFC 2217 (Telnet Com Port Control) an. Schalten Sie dort RFC 2217 ein, oder geben Sie den Anschluss als tcp://%1 an und stellen Sie die Leitung auf dem Server auf 1200 Baud 8N1 ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device server at %1 did not take the line settings: %2. The unit needs 1200 baud, 8 data bits, no parity, 1 stop bit and no flow control.</source>
        <translation>Der Geräteserver bei %1 hat die Leitungseinstellungen nicht übernommen: %2. Das Gerät braucht 1200 Baud, 8 Datenbits, keine Parität, 1 Stoppbit und keine Flusssteuerung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 sent %2, which no RFC 2217 server sends, so the connection was closed. Check that %1 is the server&apos;s RFC 2217 port; a raw TCP port is given as tcp://%1.</source>
        <translation>Der Geräteserver bei %1 sendete %2, was kein RFC-2217-Server sendet, daher wurde die Verbindung geschlossen. Prüfen Sie, ob %1 der RFC-2217-Anschluss des Servers ist; für einen rohen TCP-Anschluss gilt die Form tcp://%1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The connection to %1 failed: %2.</source>
        <translation>Die Verbindung zu %1 ist fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the connection to %1 was lost: the device server closed it</source>
        <translation>die Verbindung zu %1 ist abgebrochen: der Geräteserver hat sie geschlossen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the connection to %1 was lost: the device server took no data for %2 second</source>
        <translation>die Verbindung zu %1 ist abgebrochen: der Geräteserver nahm %2 Sekunde lang keine Daten an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the connection to %1 was lost: the device server sent %2, so the connection was closed</source>
        <translation>die Verbindung zu %1 ist abgebrochen: der Geräteserver sendete %2, daher wurde die Verbindung geschlossen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the connection to %1 was lost: %2</source>
        <translation>die Verbindung zu %1 ist abgebrochen: %2</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <location filename="../src/link/qt/NetworkPort.cpp" line="+131"/>
        <source>it did not answer them within %1 seconds</source>
        <translation>er hat sie nicht innerhalb von %1 Sekunden beantwortet</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>the device server kept sending Telnet commands but took none of the answers for %1 second</source>
        <translation>der Geräteserver sendete weiter Telnet-Befehle, nahm aber %1 Sekunde lang keine der Antworten an</translation>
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
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europa</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manual</source>
        <translation>Manuell</translation>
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
        <translation>24-Stunden</translation>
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
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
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
        <translation>aus</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(not an item of the list)</source>
        <translation>(kein Eintrag der Liste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(unknown)</source>
        <translation>(unbekannt)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model :</source>
        <translation>Modell :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Mode</source>
        <translation>Videonorm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit ID</source>
        <translation>Geräteadresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Format</source>
        <translation>Datumsformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Pics</source>
        <translation>Alarmbilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Alarm</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Type</source>
        <translation>Druckart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Time</source>
        <translation>Druckzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Position </source>
        <translation>Alarmposition </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Type</source>
        <translation>Aufnahmeart</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCR Type</source>
        <translation>Videorekordertyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Rates</source>
        <translation>Aufnahmeraten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fields</source>
        <translation>Halbbilder</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Display</source>
        <translation>Alarmanzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annotate Alarm</source>
        <translation>Alarm beschriften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Log Every 24 Hour</source>
        <translation>Protokoll alle 24 Stunden drucken</translation>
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
        <translation>Kamera :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title (20 Chars max)</source>
        <translation>Titel (max. 20 Zeichen)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Present</source>
        <translation>Video vorhanden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Time</source>
        <translation>Zeit anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outline Text</source>
        <translation>Text umrandet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buzzer On</source>
        <translation>Summer ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Input</source>
        <translation>Alarmeingang</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Type</source>
        <translation>Alarmtyp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Duration</source>
        <translation>Alarmdauer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DWell Time</source>
        <translation>Verweilzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Det</source>
        <translation>Aktivitätserk.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity Sensitive</source>
        <translation>Aktivitätsempfindl.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day Motion Settings</source>
        <translation>Bewegung Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Night Motion Settings</source>
        <translation>Bewegung Nacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Level</source>
        <translation>Auslöseschwelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position Time</source>
        <translation>Position Zeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position Title</source>
        <translation>Position Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Timer</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sec</source>
        <translation>Sek</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Motion Detect Zone</source>
        <translation>Bewegungszone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Zone</source>
        <translation>Aktivitätszone</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hue</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sequence Timers</source>
        <translation>Sequenz-Zeitpläne</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timers</source>
        <translation>Bildumschalter-Zeitpläne</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer On</source>
        <translation>Zeitplan ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer ON</source>
        <translation>Zeitplan EIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Time</source>
        <translation>Stoppzeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Settings</source>
        <translation>Einstellungen verwenden</translation>
    </message>
</context>
<context>
    <name>PortEnvironment</name>
    <message>
        <location filename="../src/link/PortEnvironment.cpp" line="+196"/>
        <source>%1 (PID %2) has %3 open</source>
        <translation>%1 (PID %2) hat %3 geöffnet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>end it or close the port in it, then try again (kill %1)</source>
        <translation>beenden Sie es oder schließen Sie darin die Schnittstelle, und versuchen Sie es dann erneut (kill %1)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ModemManager is running and is not told to leave /dev/%1 alone: it may open the adapter and send it modem commands</source>
        <translation>ModemManager läuft und ist nicht angewiesen, /dev/%1 in Ruhe zu lassen: er öffnet eventuell den Adapter und sendet ihm Modembefehle</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stop it (sudo systemctl stop ModemManager), or give the adapter ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; in a udev rule</source>
        <translation>halten Sie ihn an (sudo systemctl stop ModemManager), oder geben Sie dem Adapter ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; in einer udev-Regel</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>brltty holds the USB interface %1, so the serial adapter there has no device</source>
        <translation>brltty belegt die USB-Schnittstelle %1, daher hat der serielle Adapter dort keine Gerätedatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove brltty (sudo apt remove brltty) unless a braille display is used, then plug the adapter in again; while it is held, lsusb -t shows the interface with Driver=usbfs and no ttyUSB device is there</source>
        <translation>entfernen Sie brltty (sudo apt remove brltty), sofern keine Braillezeile verwendet wird, und stecken Sie den Adapter dann neu ein; solange die Schnittstelle belegt ist, zeigt lsusb -t sie mit Driver=usbfs, und es gibt keine ttyUSB-Gerätedatei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>brltty (PID %1) is running: it takes USB serial adapters of some makes away</source>
        <translation>brltty (PID %1) läuft: es nimmt USB-Seriell-Adapter mancher Hersteller in Beschlag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove brltty (sudo apt remove brltty) unless a braille display is used, then plug the adapter in again</source>
        <translation>entfernen Sie brltty (sudo apt remove brltty), sofern keine Braillezeile verwendet wird, und stecken Sie den Adapter dann neu ein</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>/dev/%1 is open to the group %2 only, and you are not in it</source>
        <translation>/dev/%1 ist nur für die Gruppe %2 zugänglich, und Sie gehören ihr nicht an</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sudo usermod -aG %1 $USER, then log out and in again</source>
        <translation>führen Sie sudo usermod -aG %1 $USER aus, und melden Sie sich dann ab und wieder an</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The adapter&apos;s latency timer is %1 ms (above %2 ms, it holds a reply&apos;s characters back)</source>
        <translation>Der Latenz-Timer des Adapters beträgt %1 ms (über %2 ms hält er die Zeichen einer Antwort zurück)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../src/link/PortList.cpp" line="+49"/>
        <source>Maker: %1</source>
        <translation>Hersteller: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB vendor:product: %1</source>
        <translation>USB-ID (Hersteller:Produkt): %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number: %1</source>
        <translation>Seriennummer: %1</translation>
    </message>
</context>
<context>
    <name>PortNames</name>
    <message>
        <location filename="../src/link/PortNames.cpp" line="+141"/>
        <source>%1 does not exist. Plug in the serial adapter, then pick its port again.</source>
        <translation>%1 existiert nicht. Schließen Sie den seriellen Adapter an und wählen Sie dann seine Schnittstelle erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 does not exist. Plug in the serial adapter, or set %2 to the adapter&apos;s port name (for example COM5).</source>
        <translation>%1 existiert nicht. Schließen Sie den seriellen Adapter an, oder setzen Sie %2 auf den Schnittstellennamen des Adapters (zum Beispiel COM5).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not exist. Plug in the serial adapter, or set %2 to the adapter&apos;s device (for example /dev/ttyUSB0).</source>
        <translation>%1 existiert nicht. Schließen Sie den seriellen Adapter an, oder setzen Sie %2 auf die Gerätedatei des Adapters (zum Beispiel /dev/ttyUSB0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is in use by another program or access was denied. Close the other program and pick the port again.</source>
        <translation>%1 wird von einem anderen Programm benutzt, oder der Zugriff wurde verweigert. Schließen Sie das andere Programm und wählen Sie die Schnittstelle erneut.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: permission denied. Your user must be in the device&apos;s group &quot;%2&quot; (%3), then log out and in again.</source>
        <translation>%1: Zugriff verweigert. Ihr Benutzer muss in der Gruppe „%2“ der Gerätedatei sein (%3); melden Sie sich danach ab und wieder an.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program. Close that program, then pick the port again.</source>
        <translation>%1 wird von einem anderen Programm benutzt. Schließen Sie dieses Programm und wählen Sie dann die Schnittstelle erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be opened: %2. Check the serial adapter, or set %3 to the device that leads to the unit.</source>
        <translation>%1 konnte nicht geöffnet werden: %2. Prüfen Sie den seriellen Adapter, oder setzen Sie %3 auf die Gerätedatei, die zum Gerät führt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be opened: %2. Check the serial adapter.</source>
        <translation>%1 konnte nicht geöffnet werden: %2. Prüfen Sie den seriellen Adapter.</translation>
    </message>
</context>
<context>
    <name>PrintedRecord</name>
    <message>
        <location filename="../src/record/PrintedRecord.cpp" line="+53"/>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not known</source>
        <comment>a firmware revision or unit address</comment>
        <translation>nicht bekannt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1   ·   %2   ·   Firmware %3   ·   Unit address %4</source>
        <comment>the model, the video standard, the firmware revision, the address</comment>
        <translation>%1   ·   %2   ·   Firmware %3   ·   Geräteadresse %4</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&quot;%1&quot;</source>
        <comment>a unit address in quotes</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Settings: %1</source>
        <comment>where the settings came from</comment>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed %1</source>
        <comment>a date and time</comment>
        <translation>Gedruckt %1</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/app/Prompts.h" line="+33"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>QtSerialPort</name>
    <message>
        <location filename="../src/link/qt/QtSerialPort.cpp" line="+103"/>
        <source>the serial port did not send the byte within a second</source>
        <translation>die serielle Schnittstelle hat das Byte nicht innerhalb einer Sekunde gesendet</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the device went away, as when the adapter is pulled out: %1</source>
        <translation>die Gerätedatei verschwand, wie wenn der Adapter abgezogen wird: %1</translation>
    </message>
</context>
<context>
    <name>ReadConfiguration</name>
    <message>
        <location filename="../src/transfer/ReadConfiguration.cpp" line="+15"/>
        <source>Check the cable and the adapter, then read again.</source>
        <translation>Prüfen Sie Kabel und Adapter, und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing was read from the unit</source>
        <translation>nichts wurde vom Gerät gelesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check that nothing else is connected to the line, then read again.</source>
        <translation>Prüfen Sie, dass nichts anderes an der Leitung angeschlossen ist, und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 characters came from the unit after its reply for %2 was taken, while %3 was being asked for. The unit sends characters late, where they would shift the positions of the next reply, so the read stopped; nothing of %3 was taken. %4</source>
        <translation>%1 Zeichen kamen vom Gerät, nachdem seine Antwort für %2 übernommen war, bei der Abfrage für %3. Das Gerät sendet Zeichen verspätet, wodurch sie die Positionen der nächsten Antwort verschieben würden, daher wurde das Lesen abgebrochen; für %3 wurde nichts übernommen. %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No reply from the unit for %1. Check that the unit is on, that the cable leads to it and that the unit address is right.</source>
        <translation>Keine Antwort vom Gerät für %1. Prüfen Sie, ob das Gerät eingeschaltet ist, ob das Kabel zu ihm führt und ob die Geräteadresse stimmt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The reply from the unit for %1 was too short (%2 of %3 characters). Nothing of it was taken; read again.</source>
        <translation>Die Antwort des Geräts für %1 war zu kurz (%2 von %3 Zeichen). Nichts davon wurde übernommen; lesen Sie erneut.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 characters, of which the port kept the first %2 and dropped the rest,</source>
        <translation>%1 Zeichen, von denen die Schnittstelle die ersten %2 behielt und den Rest verwarf,</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More came over the line for %1 than the unit sends (%2 where its reply holds %3): something else keeps sending on the line. Nothing of it was taken; check what is connected, then read again.</source>
        <translation>Über die Leitung kam mehr für %1, als das Gerät sendet (%2 bei einer Antwortlänge von %3): etwas anderes sendet ständig auf der Leitung. Nichts davon wurde übernommen; prüfen Sie, was angeschlossen ist, und lesen Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reply from the unit for %1 held %2 characters after the last position read, where the reply for %3 held %4. Some of its characters came too late, or belong to another reply, so its positions cannot be trusted; nothing of it was taken. %5</source>
        <translation>Die Antwort des Geräts für %1 enthielt %2 Zeichen nach der letzten gelesenen Position, während die Antwort für %3 %4 enthielt. Einige ihrer Zeichen kamen zu spät oder gehören zu einer anderen Antwort, daher sind ihre Positionen nicht verlässlich; nichts davon wurde übernommen. %5</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the sequence and display tables</source>
        <translation>die Sequenz- und Anzeigetabellen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system settings</source>
        <translation>die Systemeinstellungen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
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
        <translation>vom Gerät gelesen am %1 über %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file %1</source>
        <comment>the settings came from</comment>
        <translation>die Datei %1</translation>
    </message>
    <message>
        <location filename="../src/record/RecordHeader.h" line="+29"/>
        <source>Configuration record</source>
        <translation>Konfigurationsbericht</translation>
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
        <translation>horizontal %1, vertikal %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 (not an item)</source>
        <comment>a day of the week no item stands for</comment>
        <translation>%1 (kein Eintrag)</translation>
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
        <translation>TT:MM:JJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM:DD:YY</source>
        <comment>the order of the date&apos;s fields: month, day, year</comment>
        <translation>MM:TT:JJ</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cameras</source>
        <translation>Kameras</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zones</source>
        <translation>Zonen</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Sequences</source>
        <translation>Sequenzen</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Digital Display</source>
        <translation>Digitalanzeige</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 page %2</source>
        <comment>a display mode and its page: 4X page 2</comment>
        <translation>%1 Seite %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Timers</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timer %1: %2, %3 %4-%5, %6</source>
        <comment>a timer: on, days, start-stop time, its own fields</comment>
        <translation>Zeitplan %1: %2, %3 %4-%5, %6</translation>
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
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Rechts</translation>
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
        <translation>die Taste wurde nicht gesendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the cable and the adapter, then press the key again.</source>
        <translation>Prüfen Sie Kabel und Adapter, und drücken Sie dann die Taste erneut.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/link/SerialLink.cpp" line="+18"/>
        <source>The line settings &quot;%1&quot; are not valid.</source>
        <translation>Die Leitungseinstellungen „%1“ sind ungültig.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The serial port %1 did not open.</source>
        <translation>Die serielle Schnittstelle %1 konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The serial port did not take the byte.</source>
        <translation>Die serielle Schnittstelle hat das Byte nicht angenommen.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the line went away</source>
        <translation>die Leitung ist weggefallen</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/files/SettingsFile.cpp" line="+64"/>
        <source>Line %1 holds %2, which is not a whole number from 0 to 255.</source>
        <translation>Zeile %1 enthält %2, was keine ganze Zahl von 0 bis 255 ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 holds %2, which is more than 255.</source>
        <translation>Zeile %1 enthält %2, was mehr als 255 ist.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is larger than %1 bytes; a settings file is far smaller.</source>
        <translation>Die Datei ist größer als %1 Bytes; eine Einstellungsdatei ist viel kleiner.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The file has %1 line; a settings file has %2.</source>
        <translation>Die Datei hat %1 Zeile; eine Einstellungsdatei hat %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file has %1 lines; a settings file has %2.</source>
        <translation>Die Datei hat %1 Zeilen; eine Einstellungsdatei hat %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not a settings file. %2</source>
        <translation>„%1“ ist keine Einstellungsdatei. %2</translation>
    </message>
</context>
<context>
    <name>SiteApply</name>
    <message>
        <location filename="../src/transfer/SiteApply.cpp" line="+17"/>
        <source>the whole configuration</source>
        <translation>die ganze Konfiguration</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the unit is a QOR-%1 in %2, %3 is for a QOR-%4 in %5</source>
        <translation>das Gerät ist ein QOR-%1 in %2, %3 ist für ein QOR-%4 in %5</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <location filename="../src/transfer/SiteCheck.cpp" line="+44"/>
        <source>holds its configuration</source>
        <translation>enthält seine Konfiguration</translation>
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
        <translation>weicht in %1 Einstellung ab: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>differs in %1 settings: %2</source>
        <translation>weicht in %1 Einstellungen ab: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>other model: %1</source>
        <translation>anderes Modell: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shared address: two units or more answer at it</source>
        <translation>geteilte Adresse: zwei oder mehr Geräte antworten an ihr</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the unit is a QOR-%1 in %2, its file is for a QOR-%3 in %4</source>
        <translation>das Gerät ist ein QOR-%1 in %2, seine Datei ist für ein QOR-%3 in %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <location filename="../src/files/SiteFile.cpp" line="+67"/>
        <source>it names no unit: give each a section such as [unit 001].</source>
        <translation>sie nennt kein Gerät: geben Sie jedem einen Abschnitt wie [unit 001].</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is neither &quot;key = value&quot;, a [unit XYZ] line nor a comment.</source>
        <translation>„%1“ ist weder „key = value“ noch eine Zeile [unit XYZ] noch ein Kommentar.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is given twice in unit %2.</source>
        <translation>%1 ist in Gerät %2 doppelt angegeben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is given twice for the site.</source>
        <translation>%1 ist für die Anlage doppelt angegeben.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the site has no key &quot;%1&quot;: it takes site, port and keep.</source>
        <translation>die Anlage hat keinen Schlüssel „%1“: sie kennt site, port und keep.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the model is QOR-16VK or QOR-9VK, not &quot;%1&quot;.</source>
        <translation>das Modell ist QOR-16VK oder QOR-9VK, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the video standard is NTSC or PAL, not &quot;%1&quot;.</source>
        <translation>die Videonorm ist NTSC oder PAL, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a unit&apos;s file is a name in the site&apos;s folder, such as unit-001.txt, not &quot;%1&quot;.</source>
        <translation>die Datei eines Geräts ist ein Name im Ordner der Anlage, etwa unit-001.txt, nicht „%1“.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a unit has no key &quot;%1&quot;: it takes name, model, video and file.</source>
        <translation>ein Gerät hat keinen Schlüssel „%1“: es kennt name, model, video und file.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is no unit&apos;s section: write [unit XYZ], XYZ the unit&apos;s three address characters.</source>
        <translation>„%1“ ist kein Abschnitt eines Geräts: schreiben Sie [unit XYZ], wobei XYZ die drei Adresszeichen des Geräts sind.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unit %1 has a section already.</source>
        <translation>Gerät %1 hat bereits einen Abschnitt.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unit %1 has no %2.</source>
        <translation>bei Gerät %1 fehlt %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>units %1 and %2 name the same file, %3.</source>
        <translation>die Geräte %1 und %2 nennen dieselbe Datei, %3.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>it is larger than a site file can be.</source>
        <translation>sie ist größer, als eine Anlagendatei sein kann.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a site file (line %2): %3</source>
        <translation>„%1“ ist keine Anlagendatei (Zeile %2): %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a site file: %2</source>
        <translation>„%1“ ist keine Anlagendatei: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; exists already; it was left as it is (--force replaces it).</source>
        <translation>„%1“ existiert bereits und blieb unverändert (--force ersetzt die Datei).</translation>
    </message>
</context>
<context>
    <name>SiteKeep</name>
    <message>
        <location filename="../src/transfer/SiteKeep.cpp" line="+33"/>
        <source>%1 names no setting: give names as qorzul-cli show prints them (camera03.title, system.language), a camera&apos;s setting for every camera (title), or the start of names up to a dot (camera03).</source>
        <translation>%1 nennt keine Einstellung: geben Sie Namen an, wie qorzul-cli show sie ausgibt (camera03.title, system.language), eine Kameraeinstellung für alle Kameras (title) oder den Anfang von Namen bis zu einem Punkt (camera03).</translation>
    </message>
</context>
<context>
    <name>SiteRecord</name>
    <message>
        <location filename="../src/record/SiteRecord.cpp" line="+38"/>
        <source>Configuration record: %1</source>
        <comment>a unit&apos;s name</comment>
        <translation>Konfigurationsbericht: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Site record</source>
        <translation>Anlagenbericht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site record: %1</source>
        <comment>the site&apos;s name</comment>
        <translation>Anlagenbericht: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Port %1   ·   %n units   ·   Printed %2</source>
        <comment>a port, a date and time</comment>
        <translation>
            <numerusform>Anschluss %1   ·   %n Gerät   ·   Gedruckt %2</numerusform>
            <numerusform>Anschluss %1   ·   %n Geräte   ·   Gedruckt %2</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Norm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last checked (UTC)</source>
        <translation>Zuletzt kontrolliert (UTC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>never</source>
        <comment>a unit was last checked</comment>
        <translation>nie</translation>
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
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 characters</source>
        <translation>%1 Zeichen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a unit set to another line speed, or noise on the line</source>
        <translation>ein Gerät mit anderer Leitungsgeschwindigkeit oder Störungen auf der Leitung</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1  %2  %3  answered after %4</source>
        <translation>%1  %2  %3  antwortete nach %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1  %2  %3  answered after %4: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  antwortete nach %4: gefunden bei erneuter Abfrage mit den vollen 2,5 s, die ein Lesen wartet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  %2  %3  answered after %4, its camera 1 answer after %5, later than the scan&apos;s wait of %6: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  antwortete nach %4, seine Antwort für Kamera 1 nach %5, später als die Wartezeit der Suche von %6: gefunden bei erneuter Abfrage mit den vollen 2,5 s, die ein Lesen wartet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  %2  %3  answered after %4, later than the scan&apos;s wait of %5: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  antwortete nach %4, später als die Wartezeit der Suche von %5: gefunden bei erneuter Abfrage mit den vollen 2,5 s, die ein Lesen wartet</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the answer from %1 was too short: %2 of the %3 characters of its %4 came (a loose contact, or %5)</source>
        <translation>die Antwort von %1 war zu kurz: %2 der %3 Zeichen der %4 kamen an (ein Wackelkontakt oder %5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer from %1 was too short: %2 of the %3 characters of its %4 came (a loose contact, or %5).</source>
        <translation>Die Antwort von %1 war zu kurz: %2 der %3 Zeichen der %4 kamen an (ein Wackelkontakt oder %5).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>two units may share address %1 (its camera 1 reply held %2 characters more than its system reply, where one unit&apos;s holds %3 more: %4 units answered at once); give each its own address</source>
        <translation>zwei Geräte teilen sich eventuell die Adresse %1 (ihre Antwort für Kamera 1 enthielt %2 Zeichen mehr als ihre Systemantwort, wobei die eines Geräts %3 mehr enthält: %4 Geräte antworteten gleichzeitig); geben Sie jedem eine eigene Adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two units may share address %1 (its camera 1 reply held %2 characters more than its system reply, where one unit&apos;s holds %3 more: %4 units answered at once); give each its own address.</source>
        <translation>Zwei Geräte teilen sich eventuell die Adresse %1 (ihre Antwort für Kamera 1 enthielt %2 Zeichen mehr als ihre Systemantwort, wobei die eines Geräts %3 mehr enthält: %4 Geräte antworteten gleichzeitig); geben Sie jedem eine eigene Adresse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more came over the line at %1 than a unit sends (%2 in one wait, where a reply holds at most %3): something else sends on the line</source>
        <translation>über die Leitung kam bei %1 mehr, als ein Gerät sendet (%2 in einer Wartezeit, bei einer Antwortlänge von höchstens %3): etwas anderes sendet auf der Leitung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More came over the line at %1 than a unit sends (%2 in one wait, where a reply holds at most %3): something else sends on the line.</source>
        <translation>Über die Leitung kam bei %1 mehr, als ein Gerät sendet (%2 in einer Wartezeit, bei einer Antwortlänge von höchstens %3): etwas anderes sendet auf der Leitung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>system reply</source>
        <translation>Systemantwort</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came from %2 after its answer was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply</source>
        <translation>%1 von %2 empfangen, nachdem die Antwort vollständig übernommen war (2,5 s): das Gerät sendet Zeichen verspätet, die ein Lesen als Teil der nächsten Antwort nimmt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came from %2 after its answer was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply.</source>
        <translation>%1 von %2 empfangen, nachdem die Antwort vollständig übernommen war (2,5 s): das Gerät sendet Zeichen verspätet, die ein Lesen als Teil der nächsten Antwort nimmt.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the answer from %1 holds characters no unit at 1200 baud sends: its model byte is %2, which no model has (%3)</source>
        <translation>die Antwort von %1 enthält Zeichen, die kein Gerät bei 1200 Baud sendet: ihr Modellbyte ist %2, was zu keinem Modell passt (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer from %1 holds characters no unit at 1200 baud sends: its model byte is %2, which no model has (%3).</source>
        <translation>Die Antwort von %1 enthält Zeichen, die kein Gerät bei 1200 Baud sendet: ihr Modellbyte ist %2, was zu keinem Modell passt (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>camera 1 reply</source>
        <translation>Antwort für Kamera 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answers from %1 hold characters no unit at 1200 baud sends: its camera 1 reply held %2 characters past the last position read and its system reply %3, where one unit sends the same count in every reply (%4)</source>
        <translation>die Antworten von %1 enthalten Zeichen, die kein Gerät bei 1200 Baud sendet: die Antwort für Kamera 1 enthielt %2 Zeichen nach der letzten gelesenen Position und die Systemantwort %3, wobei ein Gerät in jeder Antwort dieselbe Anzahl sendet (%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answers from %1 hold characters no unit at 1200 baud sends: its camera 1 reply held %2 characters past the last position read and its system reply %3, where one unit sends the same count in every reply (%4).</source>
        <translation>Die Antworten von %1 enthalten Zeichen, die kein Gerät bei 1200 Baud sendet: die Antwort für Kamera 1 enthielt %2 Zeichen nach der letzten gelesenen Position und die Systemantwort %3, wobei ein Gerät in jeder Antwort dieselbe Anzahl sendet (%4).</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>something keeps sending on the line at %1 (%2 in one wait, where a reply holds at most %3): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again</source>
        <translation>etwas sendet ständig auf der Leitung bei %1 (%2 in einer Wartezeit, bei einer Antwortlänge von höchstens %3): kein Gerät ist dabei zu hören, daher endete die Suche hier; finden Sie, was sendet, trennen Sie es und suchen Sie erneut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Something keeps sending on the line at %1 (%2 in one wait, where a reply holds at most %3): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again.</source>
        <translation>Etwas sendet ständig auf der Leitung bei %1 (%2 in einer Wartezeit, bei einer Antwortlänge von höchstens %3): kein Gerät ist dabei zu hören, daher endete die Suche hier; finden Sie, was sendet, trennen Sie es und suchen Sie erneut.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>something keeps sending on the line at %1 (characters came without a pause for %2 after the answer&apos;s wait): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again</source>
        <translation>etwas sendet ständig auf der Leitung bei %1 (Zeichen kamen nach der Wartezeit der Antwort %2 lang ohne Pause): kein Gerät ist dabei zu hören, daher endete die Suche hier; finden Sie, was sendet, trennen Sie es und suchen Sie erneut</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Something keeps sending on the line at %1 (characters came without a pause for %2 after the answer&apos;s wait): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again.</source>
        <translation>Etwas sendet ständig auf der Leitung bei %1 (Zeichen kamen nach der Wartezeit der Antwort %2 lang ohne Pause): kein Gerät ist dabei zu hören, daher endete die Suche hier; finden Sie, was sendet, trennen Sie es und suchen Sie erneut.</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>%1 came after the answer of %2 was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply</source>
        <translation>%1 empfangen, nachdem die Antwort von %2 vollständig übernommen war (2,5 s): das Gerät sendet Zeichen verspätet, die ein Lesen als Teil der nächsten Antwort nimmt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came after the answer of %2 was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply.</source>
        <translation>%1 empfangen, nachdem die Antwort von %2 vollständig übernommen war (2,5 s): das Gerät sendet Zeichen verspätet, die ein Lesen als Teil der nächsten Antwort nimmt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 came before %2 was asked, when no answer was due (no address asked within 2.5 s before showed nothing): noise on the line, or a unit that answers later than a read waits</source>
        <translation>%1 empfangen, bevor %2 abgefragt wurde, als keine Antwort fällig war (keine innerhalb von 2,5 s zuvor abgefragte Adresse war ohne Antwort geblieben): Störungen auf der Leitung, oder ein Gerät, das später antwortet, als ein Lesen wartet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 came before %2 was asked, when no answer was due (no address asked within 2.5 s before showed nothing): noise on the line, or a unit that answers later than a read waits.</source>
        <translation>%1 empfangen, bevor %2 abgefragt wurde, als keine Antwort fällig war (keine innerhalb von 2,5 s zuvor abgefragte Adresse war ohne Antwort geblieben): Störungen auf der Leitung, oder ein Gerät, das später antwortet, als ein Lesen wartet.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>an answer from %1 came after its wait (%2); asked again, %1 does not answer within the 2.5 s a read waits: the unit answers later than that, or only at times</source>
        <translation>eine Antwort von %1 kam nach ihrer Wartezeit (%2); erneut abgefragt, antwortet %1 nicht innerhalb der 2,5 s, die ein Lesen wartet: das Gerät antwortet später, oder nur zeitweise</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An answer from %1 came after its wait (%2); asked again, %1 does not answer within the 2.5 s a read waits: the unit answers later than that, or only at times.</source>
        <translation>Eine Antwort von %1 kam nach ihrer Wartezeit (%2); erneut abgefragt, antwortet %1 nicht innerhalb der 2,5 s, die ein Lesen wartet: das Gerät antwortet später, oder nur zeitweise.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>one of %1</source>
        <translation>einer von %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of an answer came after its wait, from %2 (asked within 2.5 s before they came) or from an address asked earlier; asked again, none answers within the 2.5 s a read waits: a unit answers later than that, or something else sends on the line</source>
        <translation>%1 einer Antwort nach ihrer Wartezeit empfangen, von %2 (innerhalb von 2,5 s vor ihrem Eintreffen abgefragt) oder von einer früher abgefragten Adresse; erneut abgefragt, antwortet keine innerhalb der 2,5 s, die ein Lesen wartet: ein Gerät antwortet später, oder etwas anderes sendet auf der Leitung</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of an answer came after its wait, from %2 (asked within 2.5 s before they came) or from an address asked earlier; asked again, none answers within the 2.5 s a read waits: a unit answers later than that, or something else sends on the line.</source>
        <translation>%1 einer Antwort nach ihrer Wartezeit empfangen, von %2 (innerhalb von 2,5 s vor ihrem Eintreffen abgefragt) oder von einer früher abgefragten Adresse; erneut abgefragt, antwortet keine innerhalb der 2,5 s, die ein Lesen wartet: ein Gerät antwortet später, oder etwas anderes sendet auf der Leitung.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>no unit was asked</source>
        <translation>kein Gerät wurde abgefragt</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A unit that answers later than the scan waits does this too: scan again with a wait of 2500 ms.</source>
        <translation>Ein Gerät, das später antwortet, als die Suche wartet, tut das auch: suchen Sie erneut mit einer Wartezeit von 2500 ms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the cable, then scan again.</source>
        <translation>Prüfen Sie das Kabel, und suchen Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>SiteTransfers</name>
    <message>
        <location filename="../src/transfer/SiteTransfers.cpp" line="+46"/>
        <source>not read: %1</source>
        <translation>nicht gelesen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read</source>
        <extracomment>A unit&apos;s outcome in the list of units: it was read.</extracomment>
        <translation>gelesen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not written: %1</source>
        <translation>nicht geschrieben: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>written</source>
        <extracomment>A unit&apos;s outcome in the list of units: it was written.</extracomment>
        <translation>geschrieben</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>written, but not read back: %1</source>
        <translation>geschrieben, aber nicht zurückgelesen: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>written, but it holds %1 setting other than %2</source>
        <translation>geschrieben, aber %1 Einstellung ist anders, als %2 sie vorgibt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written, but it holds %1 settings other than %2</source>
        <translation>geschrieben, aber %1 Einstellungen sind anders, als %2 sie vorgibt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>written and verified</source>
        <translation>geschrieben und geprüft</translation>
    </message>
</context>
<context>
    <name>StoreFrames</name>
    <message>
        <location filename="../src/transfer/StoreFrames.cpp" line="+29"/>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system block</source>
        <translation>Systemblock</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <location filename="../src/transfer/TableFrame.cpp" line="+34"/>
        <source>sequence %1</source>
        <translation>Sequenz %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>display tables 5 and 6</source>
        <translation>Anzeigetabellen 5 und 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>display table %1</source>
        <translation>Anzeigetabelle %1</translation>
    </message>
</context>
<context>
    <name>TelnetComPort</name>
    <message>
        <location filename="../src/link/TelnetComPort.cpp" line="+22"/>
        <source>no parity</source>
        <translation>keine Parität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>odd parity</source>
        <translation>ungerade Parität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>gerade Parität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mark parity</source>
        <translation>Mark-Parität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>space parity</source>
        <translation>Space-Parität</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parity %1</source>
        <translation>Parität %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1.5 stop bits</source>
        <translation>1,5 Stoppbits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stop bit</source>
        <translation>%1 Stoppbit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stop bits</source>
        <translation>%1 Stoppbits</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>a Telnet subnegotiation that went on past %1 bytes</source>
        <translation>eine Telnet-Subnegotiation, die über %1 Bytes hinausging</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>it set %1 where %2 was asked</source>
        <translation>er stellte %1 ein, verlangt war %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it answered %1 with nothing</source>
        <translation>er antwortete auf %1 mit nichts</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it answered %1 with %2 where %3</source>
        <translation>er antwortete auf %1 mit %2, wobei %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 byte</source>
        <translation>%1 Byte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is due</source>
        <translation>%1 vorgesehen ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 are due</source>
        <translation>%1 vorgesehen sind</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 baud</source>
        <translation>%1 Baud</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 data bits</source>
        <translation>%1 Datenbits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>keine Flusssteuerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the speed</source>
        <translation>die Geschwindigkeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data bits</source>
        <translation>die Datenbits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the parity</source>
        <translation>die Parität</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the stop bits</source>
        <translation>die Stoppbits</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the flow control</source>
        <translation>die Flusssteuerung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>flow control %1</source>
        <translation>Flusssteuerung %1</translation>
    </message>
</context>
<context>
    <name>TransferDisplay</name>
    <message>
        <location filename="../src/app/TransferDisplay.cpp" line="+39"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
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
        <translation>Keine serielle Schnittstelle ist geöffnet: %1. Wählen Sie zuerst die Schnittstelle, die zum Gerät führt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The serial port stopped taking data (%1). %2</source>
        <translation>Die serielle Schnittstelle nimmt keine Daten mehr an (%1). %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The line gives back what qorzul sends, and this time it gave back something else (%1): another sender on the line, noise, or a unit answering while qorzul was still sending. The transfer stopped and nothing of it was kept. Check that nothing else is connected to the line. %2</source>
        <translation>Die Leitung gibt zurück, was qorzul sendet, und diesmal gab sie etwas anderes zurück (%1): ein anderer Sender auf der Leitung, Störungen, oder ein Gerät antwortete, während qorzul noch sendete. Der Vorgang wurde abgebrochen und nichts davon behalten. Prüfen Sie, dass nichts anderes an der Leitung angeschlossen ist. %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;camera 3 and sequence 2&quot;.</extracomment>
        <translation>%1 und %2</translation>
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
        <translation>Kamera %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cameras %1</source>
        <translation>Kameras %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cameras %1</source>
        <translation>Kameras %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables</source>
        <translation>Die Tabellen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tables</source>
        <translation>die Tabellen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system block</source>
        <translation>Der Systemblock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system block</source>
        <translation>der Systemblock</translation>
    </message>
</context>
<context>
    <name>UnitTransfers</name>
    <message>
        <location filename="../src/app/UnitTransfers.cpp" line="+21"/>
        <source>What this unit holds is not known: read it (Upload) or write it (Download) first, here or in Units on the Line, on this port and in this mode; a failed transfer forgets it.</source>
        <translation>Was dieses Gerät enthält, ist nicht bekannt: lesen Sie es zuerst aus (Auslesen) oder schreiben Sie es (Übertragen), hier oder in „Geräte an der Leitung“, an dieser Schnittstelle und in diesem Modus; eine fehlgeschlagene Übertragung vergisst es.</translation>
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
        <translation>Lesen: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>Read from %1 failed</source>
        <translation>Lesen von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Read %1</source>
        <extracomment>%1 is the unit and its port, as &quot;unit 000 over Com1&quot;.</extracomment>
        <translation>%1 gelesen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Read %1 to compare</source>
        <translation>%1 zum Vergleich gelesen</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+41"/>
        <source>Writing %1</source>
        <translation>Schreiben: %1</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>Write to %1 failed</source>
        <translation>Schreiben auf %1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Wrote the whole configuration to %1</source>
        <translation>Die ganze Konfiguration auf %1 geschrieben</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: it was not written.</source>
        <extracomment>%1 is a camera the unit&apos;s firmware does not take, as &quot;Camera 14 differs, but a unit with firmware 337 does not take its block&quot;.</extracomment>
        <translation>%1: sie wurde nicht geschrieben.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing differs from what %1 holds; nothing was sent (%2)</source>
        <extracomment>%1 is the unit and its port, %2 the time of day.</extracomment>
        <translation>Nichts unterscheidet sich von dem, was %1 enthält; nichts wurde gesendet (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Download Changes</source>
        <translation>Änderungen übertragen</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Nothing differs from what the unit holds; nothing was sent.</source>
        <translation>Nichts unterscheidet sich von dem, was das Gerät enthält; nichts wurde gesendet.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Wrote %1 to %2</source>
        <extracomment>%1 is what was written, as &quot;cameras 3 and 5 and the tables&quot;; %2 the unit and its port.</extracomment>
        <translation>%1 auf %2 geschrieben</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was written.</source>
        <extracomment>%1 is one block, as &quot;Camera 3&quot; or &quot;The system block&quot;.</extracomment>
        <translation>%1 wurde geschrieben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 were written.</source>
        <extracomment>%1 is several blocks, as &quot;Cameras 3 and 5, the tables and the system block&quot;.</extracomment>
        <translation>%1 wurden geschrieben.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the unit in this run, so there is nothing to verify: use &amp;Download or Download &amp;Changes first.</source>
        <translation>In diesem Lauf wurde nichts auf das Gerät geschrieben, es gibt also nichts zu prüfen: verwenden Sie zuerst Ü&amp;bertragen oder Ä&amp;nderungen übertragen.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading back %1</source>
        <translation>Zurücklesen: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify of %1 failed</source>
        <translation>Prüfen von %1 fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verify: the unit holds what was written</source>
        <translation>Prüfen: das Gerät enthält, was geschrieben wurde</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verify: the unit differs in 1 setting</source>
        <translation>Prüfen: das Gerät weicht in 1 Einstellung ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify: the unit differs in %1 settings</source>
        <translation>Prüfen: das Gerät weicht in %1 Einstellungen ab</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unit %1 over %2</source>
        <extracomment>%1 is the unit address, as &quot;000&quot;; %2 the port, as &quot;Com1&quot;.</extracomment>
        <translation>Gerät %1 über %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 at %2 in %3</source>
        <extracomment>%1 is what was done, as &quot;Read unit 000 over Com1&quot;; %2 the time of day; %3 how long it took, as &quot;49 s&quot;.</extracomment>
        <translation>%1 um %2 in %3</translation>
    </message>
</context>
<context>
    <name>UnitsWindowJobs</name>
    <message>
        <location filename="../src/app/UnitsWindowJobs.cpp" line="+150"/>
        <source>read, but %1. %2</source>
        <extracomment>%1 says why the file was not written, %2 where the read is kept.</extracomment>
        <translation>gelesen, aber %1. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read into %1</source>
        <translation>in %1 gelesen</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the configuration</source>
        <translation>die Konfiguration</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>refused: this is the QOR-%1 and the configuration is for the QOR-%2; nothing was sent</source>
        <extracomment>%1 and %2 are models: &quot;9VK&quot;, &quot;16VK&quot;.</extracomment>
        <translation>abgelehnt: dies ist das QOR-%1 und die Konfiguration ist für das QOR-%2; nichts wurde gesendet</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>holds the configuration already; nothing was sent</source>
        <translation>enthält die Konfiguration bereits; nichts wurde gesendet</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing was sent</source>
        <translation>nichts wurde gesendet</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>refused: %1; nothing was sent to it</source>
        <extracomment>%1 says why the unit was refused.</extracomment>
        <translation>abgelehnt: %1; nichts wurde an das Gerät gesendet</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>holds it already; nothing was sent</source>
        <translation>enthält sie bereits; nichts wurde gesendet</translation>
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
        <translation>%1, aber seine Datei wurde nicht aktualisiert: %2</translation>
    </message>
</context>
<context>
    <name>UnitsWindowSite</name>
    <message>
        <location filename="../src/app/UnitsWindowSite.cpp" line="+60"/>
        <source>holds</source>
        <translation>stimmt überein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>differs</source>
        <translation>weicht ab</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>other-model</source>
        <translation>anderes Modell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no-reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shared-address</source>
        <translation>geteilte Adresse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not-read</source>
        <translation>nicht gelesen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open Site...</source>
        <translation>Anlage ö&amp;ffnen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Site</source>
        <translation>Anlage öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the units of a site&apos;s folder (its site.txt).</source>
        <translation>Die Geräte aus dem Ordner einer Anlage zeigen (ihre site.txt).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve Site...</source>
        <translation>Anlage sp&amp;eichern...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+193"/>
        <source>Save Site</source>
        <translation>Anlage speichern</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>Write the units of the table, with their names, as a site&apos;s folder.</source>
        <translation>Die Geräte der Tabelle mit ihren Namen als Ordner einer Anlage schreiben.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;heck Each</source>
        <translation>Alle &amp;kontrollieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check Each</source>
        <translation>Alle kontrollieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read each unit checked and say whether it still holds its settings file.</source>
        <translation>Jedes gewählte Gerät lesen und angeben, ob es noch seine Einstellungsdatei enthält.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare...</source>
        <translation>Verglei&amp;chen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the unit&apos;s settings file and compare it with what the unit holds.</source>
        <translation>Die Einstellungsdatei des Geräts öffnen und mit dem vergleichen, was das Gerät enthält.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply to Each...</source>
        <translation>Auf alle a&amp;nwenden...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to Each</source>
        <translation>Auf alle anwenden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write a settings file to each unit checked, each keeping the settings named beside it; a unit&apos;s file is updated once it is read back to hold it.</source>
        <translation>Eine Einstellungsdatei auf jedes gewählte Gerät schreiben, wobei jedes die daneben genannten Einstellungen behält; die Datei eines Geräts wird aktualisiert, sobald das Zurücklesen zeigt, dass es sie enthält.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings each unit keeps</source>
        <translation>Einstellungen, die jedes Gerät behält</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings each unit keeps as its own, by name, joined by commas: &quot;title&quot; keeps each camera&apos;s title.</source>
        <extracomment>&quot;title&quot; is the name of a setting as a settings file writes it: it stays as it is.</extracomment>
        <translation>Die Einstellungen, die jedes Gerät als eigene behält, nach Namen, durch Kommas getrennt: „title“ behält den Titel jeder Kamera.</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="vanished">PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E&amp;xport PDF...</source>
        <translation>PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site&apos;s record to hand over: its units, when each was last checked, and each unit&apos;s settings file.</source>
        <translation>Der Bericht der Anlage zur Übergabe: ihre Geräte, wann jedes zuletzt kontrolliert wurde, und die Einstellungsdatei jedes Geräts.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <location line="+1"/>
        <source>Recent Sites</source>
        <translation>Letzte Anlagen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the recent sites</source>
        <extracomment>Put in a sentence where a site is taken off its list.</extracomment>
        <translation>die letzten Anlagen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The site&apos;s port</source>
        <translation>Der Anschluss der Anlage</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Keeping:</source>
        <translation>Be&amp;halten:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The site was not opened: %1, line %2: %3</source>
        <translation>Die Anlage wurde nicht geöffnet: %1, Zeile %2: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site was not opened: %1: %2</source>
        <translation>Die Anlage wurde nicht geöffnet: %1: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Site &quot;%1&quot;: %2 unit from %3.</source>
        <extracomment>%1 is the site&apos;s name, %2 the number of its units, %3 its folder.</extracomment>
        <translation>Anlage „%1“: %2 Gerät aus %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site &quot;%1&quot;: %2 units from %3.</source>
        <translation>Anlage „%1“: %2 Geräte aus %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Site port: %1</source>
        <translation>Anschluss der Anlage: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site port: %1; the Mode dialog&apos;s port is %2, and the jobs use it.</source>
        <translation>Anschluss der Anlage: %1; der Anschluss des Modus-Dialogs ist %2, und die Aufträge verwenden ihn.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>never</source>
        <extracomment>When a unit was last checked: never.</extracomment>
        <translation>nie</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 (its file has changed since)</source>
        <extracomment>%1 is when the unit was last checked, %2 what the check found (&quot;holds&quot;, &quot;differs&quot;).</extracomment>
        <translation>%1, %2 (seine Datei wurde seitdem geändert)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a site file already. Replace it?</source>
        <translation>%1 enthält bereits eine Anlagendatei. Ersetzen?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site was not saved: %1</source>
        <translation>Die Anlage wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved the site&apos;s %1 unit to %2.</source>
        <translation>%1 Gerät der Anlage in %2 gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved the site&apos;s %1 units to %2.</source>
        <translation>%1 Geräte der Anlage in %2 gespeichert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings file yet for %1: Read Each to Folder makes it.</source>
        <translation>Noch keine Einstellungsdatei für %1: „Alle in Ordner lesen“ legt sie an.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file of %1 could not be written.</source>
        <translation>Die Einstellungsdatei von %1 konnte nicht geschrieben werden.</translation>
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
        <translation>keine Einstellungsdatei</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Nothing was checked: %1</source>
        <translation>Nichts wurde kontrolliert: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking %1 unit...</source>
        <translation>Kontrolliere %1 Gerät...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 units...</source>
        <translation>Kontrolliere %1 Geräte...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of %2 checked: %3 hold their settings file, %4 differ, %5 could not be read.</source>
        <translation>%1 von %2 kontrolliert: %3 enthalten ihre Einstellungsdatei, %4 weichen ab, %5 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopped before the rest.</source>
        <translation>Vor dem Rest abgebrochen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When each unit was checked was not kept: %1</source>
        <translation>Wann jedes Gerät kontrolliert wurde, wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+29"/>
        <source>%1 Nothing was sent to the units.</source>
        <extracomment>%1 says what went wrong, in a sentence of its own.</extracomment>
        <translation>%1 Nichts wurde an die Geräte gesendet.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Settings files (*.txt)</source>
        <translation>Einstellungsdateien (*.txt)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was sent to the units: %1: %2</source>
        <extracomment>%1 is a settings file, %2 why it could not be read.</extracomment>
        <translation>Nichts wurde an die Geräte gesendet: %1: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was sent to the units: %1</source>
        <translation>Nichts wurde an die Geräte gesendet: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applying %1 to %2 unit...</source>
        <extracomment>%1 is the settings file, %2 the number of units.</extracomment>
        <translation>Wende %1 auf %2 Gerät an...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying %1 to %2 units...</source>
        <translation>Wende %1 auf %2 Geräte an...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>What each unit was read back to hold was not kept: %1</source>
        <translation>Was jedes Gerät laut Zurücklesen enthält, wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not exported: %1</source>
        <translation>Der Bericht wurde nicht exportiert: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The record was not exported. %1</source>
        <translation>Der Bericht wurde nicht exportiert. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported the record of the site&apos;s %1 unit (%2 pages) to %3.</source>
        <extracomment>%1 is the number of units, %2 of pages, %3 the PDF file.</extracomment>
        <translation>Anlagenbericht mit %1 Gerät (%2 Seiten) nach %3 exportiert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported the record of the site&apos;s %1 units (%2 pages) to %3.</source>
        <translation>Anlagenbericht mit %1 Geräten (%2 Seiten) nach %3 exportiert.</translation>
    </message>
</context>
<context>
    <name>VerifyOutcome</name>
    <message>
        <location filename="../src/transfer/VerifyOutcome.cpp" line="+45"/>
        <source>The unit holds what was written (%1 block checked).</source>
        <translation>Das Gerät enthält, was geschrieben wurde (%1 Block geprüft).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unit holds what was written (%1 blocks checked).</source>
        <translation>Das Gerät enthält, was geschrieben wurde (%1 Blöcke geprüft).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: written %2, unit holds %3</source>
        <translation>%1: geschrieben %2, Gerät enthält %3</translation>
    </message>
</context>
<context>
    <name>WriteConfiguration</name>
    <message>
        <location filename="../src/transfer/WriteConfiguration.cpp" line="+16"/>
        <source>The unit holds only part of the configuration: check the cable and the adapter, then write again.</source>
        <translation>Das Gerät enthält nur einen Teil der Konfiguration: prüfen Sie Kabel und Adapter, und schreiben Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>nothing was sent to the unit</source>
        <translation>nichts wurde an das Gerät gesendet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the system block</source>
        <translation>der Systemblock</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+22"/>
        <source>Configures QOR-9VK and QOR-16VK video multiplexers.</source>
        <translation>Konfiguriert die Videomultiplexer QOR-9VK und QOR-16VK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A settings file to open after the Mode dialog.</source>
        <translation>Eine Einstellungsdatei, die nach dem Modus-Dialog geöffnet wird.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>qorzul opens one settings file at a time, and %1 were given. Start it with one FILE and open the others with &quot;Open&quot; in the &quot;File&quot; menu.</source>
        <extracomment>%1 is how many files were given. FILE is the name the help gives the argument.</extracomment>
        <translation>qorzul öffnet jeweils eine Einstellungsdatei, und es wurden %1 angegeben. Starten Sie es mit nur einer Datei (FILE) und öffnen Sie die anderen mit „Öffnen“ im Menü „Datei“.</translation>
    </message>
</context>
<context>
    <name>qorzul::CameraSetupPage</name>
    <message>
        <location filename="../src/pages/CameraSetupPage.cpp" line="+184"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
</context>
<context>
    <name>qorzul::CameraZonesPage</name>
    <message>
        <location filename="../src/pages/CameraZonesPage.cpp" line="+60"/>
        <source>Arrow keys move the cell; Space marks or clears it</source>
        <translation>Pfeiltasten bewegen das Feld; Leertaste markiert oder löscht es</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No camera is chosen on the Camera : Setup page.</source>
        <translation>Auf der Seite Kamera : Einrichtung ist keine Kamera gewählt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, as chosen on the Camera : Setup page</source>
        <comment>%1 is the camera, with its title</comment>
        <translation>%1, wie auf der Seite Kamera : Einrichtung gewählt</translation>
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
        <translation>%1, Zeile %2, Spalte %3, markiert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, row %2, column %3, clear</source>
        <translation>%1, Zeile %2, Spalte %3, nicht markiert</translation>
    </message>
</context>
<context>
    <name>qorzul::CompareCommands</name>
    <message>
        <location filename="../src/app/CompareCommands.cpp" line="+48"/>
        <source>what %1 holds</source>
        <extracomment>%1 is the unit and its port, as &quot;unit 000 over Com1&quot;.</extracomment>
        <translation>was %1 enthält</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the factory settings of %1</source>
        <extracomment>%1 is the model, as &quot;QOR-16VK&quot;.</extracomment>
        <translation>die Werkseinstellungen für %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factory settings</source>
        <translation>Werkseinstellungen</translation>
    </message>
</context>
<context>
    <name>qorzul::CompareWindow</name>
    <message>
        <location filename="../src/app/CompareWindow.cpp" line="+71"/>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This configuration</source>
        <translation>Diese Konfiguration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The other side</source>
        <translation>Die andere Seite</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Take This Value</source>
        <translation>Diesen Wert übernehmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+103"/>
        <source>Take All</source>
        <translation>Alle übernehmen</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Download &amp;Changes</source>
        <translation>Ä&amp;nderungen übertragen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Compared with %1.</source>
        <extracomment>%1 is the other side, as &quot;what unit 000 over Com1 holds&quot; or &quot;the factory settings&quot;.</extracomment>
        <translation>Verglichen mit %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The other side is %1; this window is laid out for %2.</source>
        <extracomment>%1 and %2 are configurations, as &quot;a QOR-9VK configuration in PAL&quot;.</extracomment>
        <translation>Die andere Seite ist %1; dieses Fenster ist für %2 eingerichtet.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The steps in brackets differ.</source>
        <translation>Die Schritte in Klammern unterscheiden sich.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No setting differs.</source>
        <translation>Keine Einstellung unterscheidet sich.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download Changes would send nothing: the unit holds every block as it is here.</source>
        <translation>Änderungen übertragen würde nichts senden: das Gerät enthält jeden Block so wie hier.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download Changes would send %1 block (%2), about %3 s.</source>
        <extracomment>%2 names the blocks, as &quot;camera 3, sequence 2 and system block&quot;; %3 is seconds.</extracomment>
        <translation>Änderungen übertragen würde %1 Block (%2) senden, etwa %3 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Changes would send %1 blocks (%2), about %3 s.</source>
        <translation>Änderungen übertragen würde %1 Blöcke (%2) senden, etwa %3 s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Take %1</source>
        <extracomment>A step of the undo history; %1 is the setting, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>%1 übernehmen</translation>
    </message>
</context>
<context>
    <name>qorzul::DisplayPage</name>
    <message>
        <location filename="../src/pages/DisplayPage.cpp" line="+58"/>
        <source>Set Display</source>
        <translation>Anzeige einstellen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Display</source>
        <translation>Anzeige wählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Second</source>
        <translation>Sekunde</translation>
    </message>
</context>
<context>
    <name>qorzul::EditorPages</name>
    <message>
        <location filename="../src/app/EditorPages.cpp" line="+47"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sequence</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital Display</source>
        <translation>Digitalanzeige</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers</source>
        <translation>Zeitpläne</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera : Setup</source>
        <translation>Kamera : Einrichtung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera : Zones</source>
        <translation>Kamera : Zonen</translation>
    </message>
</context>
<context>
    <name>qorzul::LanguageMenu</name>
    <message>
        <location filename="../src/app/LanguageMenu.cpp" line="+27"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language you chose takes effect when the program next starts.</source>
        <translation>Die gewählte Sprache wird beim nächsten Start des Programms wirksam.</translation>
    </message>
</context>
<context>
    <name>qorzul::LineTestWindow</name>
    <message>
        <location filename="../src/app/LineTestWindow.cpp" line="+52"/>
        <source>Test the Line</source>
        <translation>Leitungstest</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress of the test</source>
        <translation>Fortschritt des Tests</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What the test found</source>
        <translation>Was der Test gefunden hat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test &amp;Again</source>
        <translation>&amp;Erneut testen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy what the test found, to paste into a message</source>
        <translation>Das Testergebnis kopieren, um es in eine Nachricht einzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1, unit address %2; the Mode dialog gives QOR-%3, %4.</source>
        <extracomment>%1 is the port, %2 the unit address, %3 the model (&quot;9VK&quot;), %4 the video standard.</extracomment>
        <translation>%1, Geräteadresse %2; laut Modus-Dialog QOR-%3, %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, unit address %2; the Mode dialog gives no model, %3.</source>
        <extracomment>%1 is the port, %2 the unit address, %3 the video standard.</extracomment>
        <translation>%1, Geräteadresse %2; laut Modus-Dialog kein Modell, %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asking the unit...</source>
        <translation>Frage das Gerät ab...</translation>
    </message>
</context>
<context>
    <name>qorzul::MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+88"/>
        <source>%1[*] - QOR Upload/Download</source>
        <translation>%1[*] - QOR Auslesen/Übertragen</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export PDF...</source>
        <translation>PDF e&amp;xportieren...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Communication</source>
        <translation>&amp;Kommunikation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remote Keyboard</source>
        <translation>&amp;Fernbedienung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Upload</source>
        <translation>&amp;Auslesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Download</source>
        <translation>Ü&amp;bertragen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick Read</source>
        <translation>Schnelles Lesen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload and Verify take each reply as soon as it is whole instead of waiting 2.5 s.</source>
        <translation>Auslesen und Prüfen übernehmen jede Antwort, sobald sie vollständig ist, statt 2,5 s zu warten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download &amp;Changes</source>
        <translation>Ä&amp;nderungen übertragen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Verify</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify After Download</source>
        <translation>Nach Übertragen prüfen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read back what Download and Download Changes sent, every time.</source>
        <translation>Jedes Mal zurücklesen, was Übertragen und Änderungen übertragen gesendet haben.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Units on the &amp;Line...</source>
        <translation>Geräte an der &amp;Leitung...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test the Line</source>
        <translation>Leitungs&amp;test</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Line &amp;Trace...</source>
        <translation>Leitungs&amp;protokoll speichern...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Compare with the U&amp;nit</source>
        <translation>Mit dem &amp;Gerät vergleichen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with a F&amp;ile...</source>
        <translation>Mit einer &amp;Datei vergleichen...</translation>
    </message>
    <message>
        <source>Compare with the &amp;Unit</source>
        <translation type="vanished">Mit dem &amp;Gerät vergleichen</translation>
    </message>
    <message>
        <source>Compare with a &amp;File...</source>
        <translation type="vanished">Mit einer &amp;Datei vergleichen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with &amp;Factory Settings</source>
        <translation>Mit Werkseinstellungen &amp;vergleichen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step undone, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step done again, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you use QOR-16VK</source>
        <translation>Verwenden Sie QOR-16VK</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Write only what differs from what the unit holds.</source>
        <translation>Nur schreiben, was sich von dem unterscheidet, was das Gerät enthält.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read back the blocks the last write sent and compare them.</source>
        <translation>Die Blöcke zurücklesen, die das letzte Schreiben gesendet hat, und vergleichen.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was written in this run, so there is nothing to verify.</source>
        <translation>In diesem Lauf wurde nichts geschrieben, es gibt also nichts zu prüfen.</translation>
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
        <translation>qorzul %1 - Konfiguration für die Multiplexer QOR-9VK und QOR-16VK - MIT-Lizenz</translation>
    </message>
</context>
<context>
    <name>qorzul::ManualWindow</name>
    <message>
        <location filename="../src/app/ManualWindow.cpp" line="+116"/>
        <source>qorzul Manual</source>
        <translation>qorzul-Handbuch</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Click to see the picture at its full size.</source>
        <translation>Klicken, um das Bild in voller Größe zu sehen.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>qorzul Manual: %1</source>
        <extracomment>The window of a picture of the manual: %1 is its caption, or its file&apos;s name.</extracomment>
        <translation>qorzul-Handbuch: %1</translation>
    </message>
</context>
<context>
    <name>qorzul::ModeDialog</name>
    <message>
        <location filename="../src/app/ModeDialog.cpp" line="+64"/>
        <location line="+33"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Please Select Comport</source>
        <translation>Bitte Schnittstelle wählen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Com%1 is %2</source>
        <extracomment>%1 is the port&apos;s number, %2 the system&apos;s device, as &quot;Com1 is /dev/ttyS0&quot;.</extracomment>
        <translation>Com%1 ist %2</translation>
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
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Network Port...</source>
        <translation>Netzwerkanschluss...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A unit behind a serial device server (ser2net, or a device server in TCP server mode): asks for its address and connects.</source>
        <translation>Ein Gerät hinter einem seriellen Geräteserver (ser2net oder ein Geräteserver im TCP-Servermodus): fragt nach seiner Adresse und verbindet.</translation>
    </message>
</context>
<context>
    <name>qorzul::NetworkPortDialog</name>
    <message>
        <location filename="../src/app/NetworkPortDialog.cpp" line="+40"/>
        <source>The program paces every byte 10 ms apart, but a slow or uneven network can bunch bytes before they reach the device server, and the unit may then miss some. Turn on &quot;Verify After Download&quot; (menu Communication) so that every write is read back and checked.</source>
        <translation>Das Programm sendet jedes Byte im Abstand von 10 ms, aber ein langsames oder ungleichmäßiges Netzwerk kann Bytes bündeln, bevor sie den Geräteserver erreichen, und das Gerät verpasst dann eventuell einige. Schalten Sie „Nach Übertragen prüfen“ ein (Menü Kommunikation), damit jedes Schreiben zurückgelesen und geprüft wird.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Network Port</source>
        <translation>Netzwerkanschluss</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Raw TCP (line set to 1200 8N1 on the server)</source>
        <translation>Rohes TCP (Leitung auf dem Server auf 1200 8N1 gestellt)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RFC 2217 (Telnet; the program sets 1200 8N1)</source>
        <translation>RFC 2217 (Telnet; das Programm stellt 1200 8N1 ein)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>devserver.example or 192.168.1.20</source>
        <translation>devserver.example oder 192.168.1.20</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connection:</source>
        <translation>Verbindung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Anschluss:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Give the device server&apos;s host name or IP address.</source>
        <translation>Geben Sie den Hostnamen oder die IP-Adresse des Geräteservers an.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the TCP port the device server listens on, 1 to %1.</source>
        <translation>Geben Sie den TCP-Port an, auf dem der Geräteserver lauscht, 1 bis %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port is a number from 1 to %1, not %2.</source>
        <extracomment>%1 is the highest port, %2 what was typed.</extracomment>
        <translation>Der Port ist eine Zahl von 1 bis %1, nicht %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a host name or an IP address.</source>
        <translation>„%1“ ist kein Hostname und keine IP-Adresse.</translation>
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
        <translation>Zeile %1, Spalte %2</translation>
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
        <translation>&amp;Letzte Dateien</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the recent files</source>
        <extracomment>The list a file that is gone is taken off.</extracomment>
        <translation>die letzten Dateien</translation>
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
        <translation>„%1“ ist nicht mehr vorhanden und wurde daher aus %2 entfernt.</translation>
    </message>
</context>
<context>
    <name>qorzul::RecordCommands</name>
    <message>
        <location filename="../src/app/RecordCommands.cpp" line="+34"/>
        <source>the factory defaults</source>
        <translation>die Werkseinstellungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, with changes not saved</source>
        <extracomment>%1 is where the configuration comes from, as &quot;the file site-a.txt&quot; or &quot;the factory defaults&quot;.</extracomment>
        <translation>%1, mit ungespeicherten Änderungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files(*.pdf);;All Files(*.*)</source>
        <translation>PDF-Dateien(*.pdf);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The record was not exported. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>Der Bericht wurde nicht exportiert. %1</translation>
    </message>
</context>
<context>
    <name>qorzul::RemoteKeyboard</name>
    <message>
        <location filename="../src/app/RemoteKeyboard.cpp" line="+22"/>
        <source>Remote Keyboard</source>
        <translation>Fernbedienung</translation>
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
        <translation>Kameratasten</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Camera %1</source>
        <extracomment>%1 is the camera&apos;s number.</extracomment>
        <translation>Kamera %1</translation>
    </message>
</context>
<context>
    <name>qorzul::SequencePage</name>
    <message>
        <location filename="../src/pages/SequencePage.cpp" line="+21"/>
        <source>Sequence No.</source>
        <translation>Sequenz Nr.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence step</source>
        <translation>Sequenzschritt</translation>
    </message>
</context>
<context>
    <name>qorzul::SettingsDocument</name>
    <message>
        <location filename="../src/app/SettingsDocument.cpp" line="+49"/>
        <source>Text Files(*.txt);;All Files(*.*)</source>
        <translation>Textdateien(*.txt);;Alle Dateien(*.*)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Opened %1</source>
        <translation>%1 geöffnet</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds %2; the window is laid out for %3.</source>
        <extracomment>%1 is the file, %2 and %3 models, as &quot;QOR-9VK&quot;.</extracomment>
        <translation>%1 enthält %2; das Fenster ist für %3 eingerichtet.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The settings were not saved. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>Die Einstellungen wurden nicht gespeichert. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>factory settings</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save the changes</source>
        <translation>Möchten Sie die Änderungen speichern</translation>
    </message>
</context>
<context>
    <name>qorzul::SpinTextPair</name>
    <message>
        <location filename="../src/pages/SpinTextPair.cpp" line="+136"/>
        <source>Up and Down change the value</source>
        <translation>Auf und Ab ändern den Wert</translation>
    </message>
</context>
<context>
    <name>qorzul::SystemPage</name>
    <message>
        <location filename="../src/pages/SystemPage.cpp" line="+144"/>
        <source>%1 %2</source>
        <comment>a record rate&apos;s caption and its unit: Normal Fields</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>character %1</source>
        <translation>Zeichen %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Current Time</source>
        <translation>Aktuelle Zeit</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>DD:MM:YY</source>
        <comment>the order of the date fields below: day, month, year</comment>
        <translation>TT:MM:JJ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM:DD:YY</source>
        <comment>the order of the date fields below: month, day, year</comment>
        <translation>MM:TT:JJ</translation>
    </message>
</context>
<context>
    <name>qorzul::TimersPage</name>
    <message>
        <location filename="../src/pages/TimersPage.cpp" line="+99"/>
        <source>Timer No.</source>
        <translation>Zeitplan Nr.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
</context>
<context>
    <name>qorzul::UnitsWindow</name>
    <message>
        <location filename="../src/app/UnitsWindow.cpp" line="+71"/>
        <source>about %1 s left</source>
        <translation>noch etwa %1 s</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (Mode dialog: %2)</source>
        <extracomment>%1 is what the unit is, %2 what the Mode dialog is set for: a model or a video standard.</extracomment>
        <translation>%1 (Modus-Dialog: %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This unit is %1; the Mode dialog is set for %2.</source>
        <translation>Dieses Gerät ist %1; der Modus-Dialog ist auf %2 eingestellt.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Units on the Line</source>
        <translation>Geräte an der Leitung</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>First address to scan</source>
        <translation>Erste zu suchende Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last address to scan</source>
        <translation>Letzte zu suchende Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait for an answer</source>
        <translation>Warten auf Antwort</translation>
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
        <translation>Wie lange eine Adresse Zeit hat, ihre Antwort zu beginnen; spät antwortende Geräte brauchen bis zu 2500 ms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Scan</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scan</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Addresses &amp;from</source>
        <translation>Adressen &amp;von</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <extracomment>Between the first and the last address to scan: &quot;Addresses from 000 to 099&quot;.</extracomment>
        <translation>&amp;bis</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wait for an answer</source>
        <translation>&amp;Warten auf Antwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time remaining</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Units found</source>
        <translation>Gefundene Geräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video standard</source>
        <translation>Videonorm</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>The column of how soon each unit answered the scan.</extracomment>
        <translation>Antwort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last checked</source>
        <translation>Zuletzt kontrolliert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the units that Read Each and Write to Each take.</source>
        <translation>Wählen Sie die Geräte, die „Alle in Ordner lesen“ und „An alle schreiben“ bearbeiten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the last job did</source>
        <translation>Was der letzte Auftrag getan hat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan to find the units on the line.</source>
        <translation>Suchen Sie die Geräte an der Leitung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use This Unit</source>
        <translation>Dieses &amp;Gerät verwenden</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use This Unit</source>
        <translation>Dieses Gerät verwenden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every later command goes to the unit of the row chosen.</source>
        <translation>Jeder weitere Befehl geht an das Gerät der gewählten Zeile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read Each to Folder...</source>
        <translation>Alle in &amp;Ordner lesen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Each to Folder</source>
        <translation>Alle in Ordner lesen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write to &amp;Each</source>
        <translation>An alle sch&amp;reiben</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write to Each</source>
        <translation>An alle schreiben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the configuration to each unit checked: only what differs where this run knows what the unit holds, read back when Verify After Download is checked.</source>
        <translation>Die Konfiguration auf jedes gewählte Gerät schreiben: nur die Unterschiede, wo dieser Lauf weiß, was das Gerät enthält; zurückgelesen, wenn „Nach Übertragen prüfen“ aktiviert ist.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sto&amp;p</source>
        <translation>Sto&amp;pp</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop after the unit being done now.</source>
        <translation>Nach dem gerade bearbeiteten Gerät anhalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Stopping after the unit being done now...</source>
        <translation>Anhalten nach dem gerade bearbeiteten Gerät...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The first address %1 comes after the last %2; nothing was sent.</source>
        <translation>Die erste Adresse %1 liegt nach der letzten %2; nichts wurde gesendet.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Asking %1 addresses, about %2 s (about %3 s more for each unit that answers)...</source>
        <translation>Frage %1 Adressen ab, etwa %2 s (etwa %3 s mehr für jedes antwortende Gerät)...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 unit found at %2 address.</source>
        <translation>%1 Gerät unter %2 Adresse gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 unit found at %2 addresses.</source>
        <translation>%1 Gerät unter %2 Adressen gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units found at %2 address.</source>
        <translation>%1 Geräte unter %2 Adresse gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units found at %2 addresses.</source>
        <translation>%1 Geräte unter %2 Adressen gefunden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopped: %1 of %2 addresses were not asked.</source>
        <translation>Abgebrochen: %1 von %2 Adressen wurden nicht abgefragt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two units may share address %1: give each its own address.</source>
        <extracomment>%1 lists addresses: &quot;004, 017&quot;.</extracomment>
        <translation>Zwei Geräte teilen sich eventuell die Adresse %1: geben Sie jedem eine eigene Adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two units may share addresses %1: give each its own address.</source>
        <translation>Je zwei Geräte teilen sich eventuell die Adressen %1: geben Sie jedem eine eigene Adresse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan ended at %1: something keeps sending on the line.</source>
        <translation>Die Suche endete bei %1: etwas sendet ständig auf der Leitung.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is at fault at address %1: see the table.</source>
        <translation>Die Leitung hat einen Fehler bei Adresse %1: siehe Tabelle.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The line is at fault at addresses %1: see the table.</source>
        <translation>Die Leitung hat Fehler bei den Adressen %1: siehe Tabelle.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 ms, late</source>
        <translation>%1 ms, verspätet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Every command now goes to unit %1: the System page&apos;s address lists show it.</source>
        <translation>Jeder Befehl geht jetzt an Gerät %1: die Adresslisten der Seite System zeigen es.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading %1 unit...</source>
        <translation>Lese %1 Gerät...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading %1 units...</source>
        <translation>Lese %1 Geräte...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the configuration to %1 unit...</source>
        <translation>Schreibe die Konfiguration auf %1 Gerät...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing the configuration to %1 units...</source>
        <translation>Schreibe die Konfiguration auf %1 Geräte...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A unit confirms nothing it stores: with Verify After Download checked each one is read back.</source>
        <translation>Ein Gerät bestätigt nichts, was es speichert: wenn „Nach Übertragen prüfen“ aktiviert ist, wird jedes zurückgelesen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 units written; %3 already held it.</source>
        <extracomment>%1 of the %2 units took the configuration, %3 held it already.</extracomment>
        <translation>%1 von %2 Geräten beschrieben; bei %3 war sie bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 units given it; %3 already held it.</source>
        <translation>%1 von %2 Geräten damit beschrieben; bei %3 war sie bereits vorhanden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 unit read.</source>
        <translation>%1 von %2 Gerät gelesen.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units read.</source>
        <translation>%1 von %2 Geräten gelesen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 unit written.</source>
        <translation>%1 von %2 Gerät beschrieben.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units written.</source>
        <translation>%1 von %2 Geräten beschrieben.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 unit given it.</source>
        <extracomment>The settings file was given to %1 of %2 units.</extracomment>
        <translation>%1 von %2 Gerät damit beschrieben.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units given it.</source>
        <translation>%1 von %2 Geräten damit beschrieben.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The unit already held this configuration; nothing was sent.</source>
        <translation>Das Gerät enthielt diese Konfiguration bereits; nichts wurde gesendet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units already held this configuration; nothing was sent.</source>
        <translation>%1 Geräte enthielten diese Konfiguration bereits; nichts wurde gesendet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One failed: see its result.</source>
        <translation>Eines ist fehlgeschlagen: siehe Ergebnis.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 failed: see its result.</source>
        <translation>%1 sind fehlgeschlagen: siehe Ergebnis.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: one unit was not done.</source>
        <translation>Abgebrochen: ein Gerät wurde nicht bearbeitet.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: %1 units were not done.</source>
        <translation>Abgebrochen: %1 Geräte wurden nicht bearbeitet.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in progress...</source>
        <translation>läuft...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not done: the job was stopped before this unit</source>
        <translation>nicht bearbeitet: der Auftrag wurde vor diesem Gerät angehalten</translation>
    </message>
</context>
</TS>
