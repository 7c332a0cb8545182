<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>Backups</name>
    <message>
        <location filename="../src/backups/Backups.cpp" line="+43"/>
        <source>Cannot create the backup folder %1.</source>
        <translation>Impossible de créer le dossier de sauvegarde %1.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>No backup of the configuration read could be kept either.</source>
        <translation>Aucune sauvegarde de la configuration lue n&apos;a pu être conservée non plus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The configuration read is kept in the backups: %1</source>
        <translation>La configuration lue est conservée dans les sauvegardes&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No backup of the configuration could be kept in %1. %2</source>
        <translation>Aucune sauvegarde de la configuration n&apos;a pu être conservée dans %1. %2</translation>
    </message>
</context>
<context>
    <name>ChangePlan</name>
    <message>
        <location filename="../src/transfer/ChangePlan.cpp" line="+31"/>
        <source>Camera %1 differs, but a unit with firmware %2 does not take its block</source>
        <translation>La caméra %1 diffère, mais un appareil de micrologiciel %2 n&apos;accepte pas son bloc</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>camera %1 differs, but a unit with firmware %2 does not take its block</source>
        <translation>la caméra %1 diffère, mais un appareil de micrologiciel %2 n&apos;accepte pas son bloc</translation>
    </message>
</context>
<context>
    <name>CompareRows</name>
    <message>
        <location filename="../src/image/CompareRows.cpp" line="+30"/>
        <source>Digital Display</source>
        <translation>Affichage numérique</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Digital Display %1 page %2</source>
        <translation>Affichage numérique %1 page %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Digital Display %1</source>
        <translation>Affichage numérique %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence %1</source>
        <translation>Séquence %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Timers</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera %1 zones</source>
        <translation>Zones de la caméra %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Byte %1 (no page shows it)</source>
        <translation>Octet %1 (aucune page ne l&apos;affiche)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Entries the page does not show</source>
        <translation>Entrées que la page n&apos;affiche pas</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Sequence Timer %1 %2</source>
        <translation>Horaire de séquence %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timer %1 %2</source>
        <translation>Horaire du commutateur d&apos;images %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm Timer %1 %2</source>
        <translation>Temporisation d&apos;alarme %1 %2</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>%1 of %2 cells marked</source>
        <translation>cellules marquées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 cells marked (%3 marked, %4 cleared)</source>
        <translation>cellules marquées&#xa0;: %1 sur %2 (marquées&#xa0;: %3, effacées&#xa0;: %4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 cell</source>
        <translation>%1 cellule</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 cells</source>
        <translation>%1 cellules</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>the %1 in %2</source>
        <translation>le %1 en %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>a %1 configuration in %2</source>
        <translation>une configuration %1 en %2</translation>
    </message>
</context>
<context>
    <name>EchoFilter</name>
    <message>
        <location filename="../src/link/EchoFilter.cpp" line="+79"/>
        <source>the line gave back %1 where qorzul had sent %2 %3 ms before</source>
        <translation>la ligne a renvoyé %1 là où qorzul avait envoyé %2 %3 ms plus tôt</translation>
    </message>
</context>
<context>
    <name>EditHistory</name>
    <message>
        <location filename="../src/image/EditHistory.cpp" line="+61"/>
        <source>Display 4X Page %1</source>
        <translation>Affichage 4X page %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display 9X Page %1</source>
        <translation>Affichage 9X page %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Display 16X Page 1</source>
        <translation>Affichage 16X page 1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Sequence %1</source>
        <translation>Séquence %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>System Byte %1</source>
        <translation>Octet système %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Camera %1 Byte %2</source>
        <translation>Caméra %1 Octet %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence Timer %1 %2</source>
        <translation>Horaire de séquence %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timer %1 %2</source>
        <translation>Horaire du commutateur d&apos;images %1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Camera %1 Alarm Timer %2 %3</source>
        <translation>Caméra %1 Temporisation d&apos;alarme %2 %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera %1 %2</source>
        <translation>Caméra %1 %2</translation>
    </message>
</context>
<context>
    <name>EscapePairs</name>
    <message>
        <location filename="../src/transfer/EscapePairs.cpp" line="+91"/>
        <source>Camera %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>La caméra %1 contient 254 et 2 aux octets %2 et %3 (%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sequence %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>La séquence %1 contient 254 et 2 aux octets %2 et %3 (%4)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display tables 5 and 6 (sent together) hold 254 and 2 at bytes %1 and %2 (%3)</source>
        <translation>Les tables d&apos;affichage 5 et 6 (envoyées ensemble) contiennent 254 et 2 aux octets %1 et %2 (%3)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Display table %1 holds 254 and 2 at bytes %2 and %3 (%4)</source>
        <translation>La table d&apos;affichage %1 contient 254 et 2 aux octets %2 et %3 (%4)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The system settings hold 254 and 2 at bytes %1 and %2 (%3)</source>
        <translation>Les réglages système contiennent 254 et 2 aux octets %1 et %2 (%3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1; the unit would read them as one byte. Nothing was sent to the unit: change that setting and write again.</source>
        <translation>%1&#xa0;; l&apos;appareil les lirait comme un seul octet. Rien n&apos;a été envoyé à l&apos;appareil&#xa0;: modifiez ce réglage et relancez l&apos;écriture.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>And %1 more places like these.</source>
        <translation>Et %1 autres endroits de ce type.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unit would read each 254 and 2 as one byte. Nothing was sent to the unit: change those settings and write again.</source>
        <translation>L&apos;appareil lirait chaque 254 et 2 comme un seul octet. Rien n&apos;a été envoyé à l&apos;appareil&#xa0;: modifiez ces réglages et relancez l&apos;écriture.</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <location filename="../src/files/FileIo.cpp" line="+34"/>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+199"/>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>it is a symbolic link to &quot;%1&quot;, outside the folder; it was left as it is</source>
        <translation>c&apos;est un lien symbolique vers &quot;%1&quot;, hors du dossier&#xa0;; il a été laissé tel quel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>Impossible de lire &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot;&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
</context>
<context>
    <name>LineTestReport</name>
    <message>
        <location filename="../src/transfer/LineTestReport.cpp" line="+25"/>
        <source>check that the unit&apos;s serial speed is set to 1200 baud, then the cable for a loose contact or a source of noise</source>
        <translation>vérifiez que la vitesse série de l&apos;appareil est réglée à 1200 bauds, puis le câble&#xa0;: faux contact ou source de bruit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>choose %1 in the Mode dialog (Communication, Setting), or check that this is the unit meant</source>
        <translation>choisissez %1 dans la fenêtre Mode (Communication, Réglage), ou vérifiez qu&apos;il s&apos;agit bien de l&apos;appareil voulu</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Unit %1 answered after %2 ms: a %3, %4, that sends %5 character past the last position read.</source>
        <translation>L&apos;appareil %1 a répondu après %2 ms&#xa0;: un %3, %4, qui envoie %5 caractère au-delà de la dernière position lue.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Unit %1 answered after %2 ms: a %3, %4, that sends %5 characters past the last position read.</source>
        <translation>L&apos;appareil %1 a répondu après %2 ms&#xa0;: un %3, %4, qui envoie %5 caractères au-delà de la dernière position lue.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>give each unit its own address on its setup menu</source>
        <translation>donnez à chaque appareil sa propre adresse dans son menu de configuration</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>What to do: %1.</source>
        <translation>Que faire&#xa0;: %1.</translation>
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
        <translation>Rien n&apos;a répondu à l&apos;adresse %1 dans les 2,5 s. Causes probables, de la plus probable à la moins probable&#xa0;:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the unit has another address: &quot;Units on the Line...&quot; in the Communication menu lists the units on the line</source>
        <translation>l&apos;appareil a une autre adresse&#xa0;: &quot;Appareils sur la ligne...&quot; dans le menu Communication liste les appareils sur la ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the wiring, or the unit is powered off: check the unit&apos;s power, the cable and its pins (the computer&apos;s transmit to the unit&apos;s receive, and the ground)</source>
        <translation>le câblage, ou l&apos;appareil est éteint&#xa0;: vérifiez l&apos;alimentation de l&apos;appareil, le câble et ses broches (l&apos;émission de l&apos;ordinateur vers la réception de l&apos;appareil, et la masse)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the unit&apos;s own serial speed: it must be set to 1200 baud</source>
        <translation>la vitesse série de l&apos;appareil lui-même&#xa0;: elle doit être réglée à 1200 bauds</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The line gives back what is sent (an adapter that hears itself, as many two-wire RS-485 adapters do); qorzul takes its own characters out of what it receives, so this needs nothing.</source>
        <translation>La ligne renvoie ce qui est envoyé (un adaptateur qui s&apos;entend lui-même, comme beaucoup d&apos;adaptateurs RS-485 deux fils)&#xa0;; qorzul retire ses propres caractères de ce qu&apos;il reçoit, il n&apos;y a donc rien à faire.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The unit is a %1, not the %2 that the Mode dialog gives.</source>
        <translation>L&apos;appareil est un %1, et non le %2 qu&apos;indique la fenêtre Mode.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The unit uses %1, not the %2 that the Mode dialog gives.</source>
        <translation>L&apos;appareil utilise %1, et non le %2 qu&apos;indique la fenêtre Mode.</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>On this computer:</source>
        <translation>Sur cet ordinateur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LineTraceCommand</name>
    <message>
        <location filename="../src/app/LineTraceCommand.cpp" line="+17"/>
        <source>Text Files(*.txt);;All Files(*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The line trace was not saved. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>La trace de la ligne n&apos;a pas été enregistrée. %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Line trace saved to %1; attach it when asking for help.</source>
        <translation>Trace de la ligne enregistrée dans %1&#xa0;; joignez-la à toute demande d&apos;aide.</translation>
    </message>
</context>
<context>
    <name>NetworkAddress</name>
    <message>
        <location filename="../src/link/NetworkAddress.cpp" line="+39"/>
        <source>%1 is not a network port: give tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, for example rfc2217://192.168.1.20:2217.</source>
        <translation>%1 n&apos;est pas un port réseau&#xa0;: indiquez tcp://HÔTE:PORT ou rfc2217://HÔTE:PORT avec PORT de 1 à 65535, par exemple rfc2217://192.168.1.20:2217.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>%1 is not a network port qorzul speaks. It speaks two kinds, raw TCP and Telnet with Com Port Control: give tcp://HOST:PORT or rfc2217://HOST:PORT with PORT 1..65535, for example rfc2217://192.168.1.20:2217.</source>
        <translation>%1 n&apos;est pas un port réseau que qorzul sait utiliser. Il en connaît deux types, TCP brut et Telnet avec Com Port Control&#xa0;: indiquez tcp://HÔTE:PORT ou rfc2217://HÔTE:PORT avec PORT de 1 à 65535, par exemple rfc2217://192.168.1.20:2217.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>The host &quot;%1&quot; of %2 was not found. Check the name, or give the device server&apos;s IP address.</source>
        <translation>L&apos;hôte &quot;%1&quot; de %2 est introuvable. Vérifiez le nom, ou indiquez l&apos;adresse IP du serveur de port série.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The device server at %1 refused the connection. Check the port number, and that the server (ser2net or the device server&apos;s TCP server mode) is running and listens on that port.</source>
        <translation>Le serveur de port série à l&apos;adresse %1 a refusé la connexion. Vérifiez le numéro de port, et que le serveur (ser2net ou le mode serveur TCP du serveur de port série) fonctionne et écoute sur ce port.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No answer from %1 within %2 seconds. Check that the device server is on and reachable from this computer; a firewall may drop the connection.</source>
        <translation>Aucune réponse de %1 dans les %2 secondes. Vérifiez que le serveur de port série est allumé et joignable depuis cet ordinateur&#xa0;; un pare-feu peut bloquer la connexion.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 closed the connection. Another program may hold the unit&apos;s port there, or the server takes one connection at a time.</source>
        <translation>Le serveur de port série à l&apos;adresse %1 a fermé la connexion. Un autre programme y occupe peut-être le port de l&apos;appareil, ou le serveur n&apos;accepte qu&apos;une connexion à la fois.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 does not take line settings over RFC 2217 (Telnet Com Port Control). Turn RFC 2217 on there, or give the port as tcp://%1 and set the line to 1200 baud 8N1 on the server.</source>
        <translation>Le serveur de port série à l&apos;adresse %1 n&apos;accepte pas de réglages de ligne par RFC 2217 (Telnet Com Port Control). Activez-y RFC 2217, ou indiquez le port sous la forme tcp://%1 et réglez la ligne à 1200 bauds 8N1 sur le serveur.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device server at %1 did not take the line settings: %2. The unit needs 1200 baud, 8 data bits, no parity, 1 stop bit and no flow control.</source>
        <translation>Le serveur de port série à l&apos;adresse %1 n&apos;a pas accepté les réglages de ligne&#xa0;: %2. L&apos;appareil demande 1200 bauds, 8 bits de données, sans parité, 1 bit d&apos;arrêt et sans contrôle de flux.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device server at %1 sent %2, which no RFC 2217 server sends, so the connection was closed. Check that %1 is the server&apos;s RFC 2217 port; a raw TCP port is given as tcp://%1.</source>
        <translation>Le serveur de port série à l&apos;adresse %1 a envoyé %2, ce qu&apos;aucun serveur RFC 2217 n&apos;envoie&#xa0;; la connexion a donc été fermée. Vérifiez que %1 est le port RFC 2217 du serveur&#xa0;; un port TCP brut s&apos;écrit tcp://%1.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The connection to %1 failed: %2.</source>
        <translation>La connexion à %1 a échoué&#xa0;: %2.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the connection to %1 was lost: the device server closed it</source>
        <translation>la connexion à %1 a été perdue&#xa0;: le serveur de port série l&apos;a fermée</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the connection to %1 was lost: the device server took no data for %2 second</source>
        <translation>la connexion à %1 a été perdue&#xa0;: le serveur de port série n&apos;a pris aucune donnée pendant %2 seconde</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the connection to %1 was lost: the device server sent %2, so the connection was closed</source>
        <translation>la connexion à %1 a été perdue&#xa0;: le serveur de port série a envoyé %2, la connexion a donc été fermée</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the connection to %1 was lost: %2</source>
        <translation>la connexion à %1 a été perdue&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>NetworkPort</name>
    <message>
        <location filename="../src/link/qt/NetworkPort.cpp" line="+131"/>
        <source>it did not answer them within %1 seconds</source>
        <translation>il n&apos;y a pas répondu dans les %1 secondes</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>the device server kept sending Telnet commands but took none of the answers for %1 second</source>
        <translation>le serveur de port série a continué d&apos;envoyer des commandes Telnet sans prendre aucune des réponses pendant %1 seconde</translation>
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
        <translation>anglais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USA</source>
        <translation>USA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Europe</source>
        <translation>Europe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Manual</source>
        <translation>Manuel</translation>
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
        <translation>24 h</translation>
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
        <translation>dimanche</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturday</source>
        <translation>samedi</translation>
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
        <translation>désactivé</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(not an item of the list)</source>
        <translation>(pas un élément de la liste)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(unknown)</source>
        <translation>(inconnu)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Model :</source>
        <translation>Modèle&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Mode</source>
        <translation>Standard vidéo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unit ID</source>
        <translation>Adresse de l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Access Code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Date Format</source>
        <translation>Format de date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Pics</source>
        <translation>Images d&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear Alarm</source>
        <translation>Effacer l&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Format</source>
        <translation>Format de l&apos;heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Type</source>
        <translation>Type d&apos;impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day of week</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Time</source>
        <translation>Heure d&apos;impression</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Position </source>
        <translation>Position d&apos;alarme </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Type</source>
        <translation>Type d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VCR Type</source>
        <translation>Type de magnétoscope</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Record Rates</source>
        <translation>Cadences d&apos;enregistrement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fields</source>
        <translation>Trames</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Display</source>
        <translation>Affichage d&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Annotate Alarm</source>
        <translation>Annoter l&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Print Log Every 24 Hour</source>
        <translation>Imprimer le journal toutes les 24 h</translation>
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
        <translation>Vertic.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Camera :</source>
        <translation>Caméra&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Title (20 Chars max)</source>
        <translation>Titre (20 caract. max)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video Present</source>
        <translation>Vidéo présente</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Time</source>
        <translation>Afficher l&apos;heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Display Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outline Text</source>
        <translation>Texte détouré</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buzzer On</source>
        <translation>Buzzer actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Input</source>
        <translation>Entrée d&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Type</source>
        <translation>Type d&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Duration</source>
        <translation>Durée d&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DWell Time</source>
        <translation>Durée d&apos;affichage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Det</source>
        <translation>Détect. d&apos;activité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Activity Sensitive</source>
        <translation>Sensibilité d&apos;activité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Day Motion Settings</source>
        <translation>Réglages de mouvement (jour)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Night Motion Settings</source>
        <translation>Réglages de mouvement (nuit)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Trigger Level</source>
        <translation>Seuil de déclenchement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position Time</source>
        <translation>Position de l&apos;heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Position Title</source>
        <translation>Position du titre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm Timer</source>
        <translation>Temporisation d&apos;alarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sec</source>
        <translation>Sec</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Motion Detect Zone</source>
        <translation>Zone de détection de mouvement</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Activity Zone</source>
        <translation>Zone d&apos;activité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hue</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sequence Timers</source>
        <translation>Horaires de séquence</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Frame Switcher Timers</source>
        <translation>Horaires du commutateur d&apos;images</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Monitor</source>
        <translation>Moniteur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate</source>
        <translation>Cadence</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer On</source>
        <translation>Horaire actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timer ON</source>
        <translation>Horaire actif</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use Settings</source>
        <translation>Réglages utilisés</translation>
    </message>
</context>
<context>
    <name>PortEnvironment</name>
    <message>
        <location filename="../src/link/PortEnvironment.cpp" line="+196"/>
        <source>%1 (PID %2) has %3 open</source>
        <translation>%1 (PID %2) a ouvert %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>end it or close the port in it, then try again (kill %1)</source>
        <translation>arrêtez-le ou fermez-y le port, puis réessayez (kill %1)</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>ModemManager is running and is not told to leave /dev/%1 alone: it may open the adapter and send it modem commands</source>
        <translation>ModemManager est en cours d&apos;exécution et n&apos;a pas reçu l&apos;ordre d&apos;ignorer /dev/%1&#xa0;: il peut ouvrir l&apos;adaptateur et lui envoyer des commandes modem</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>stop it (sudo systemctl stop ModemManager), or give the adapter ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; in a udev rule</source>
        <translation>arrêtez-le (sudo systemctl stop ModemManager), ou donnez à l&apos;adaptateur ENV{ID_MM_DEVICE_IGNORE}=&quot;1&quot; dans une règle udev</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>brltty holds the USB interface %1, so the serial adapter there has no device</source>
        <translation>brltty tient l&apos;interface USB %1, si bien que l&apos;adaptateur série qui s&apos;y trouve n&apos;a pas de périphérique</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove brltty (sudo apt remove brltty) unless a braille display is used, then plug the adapter in again; while it is held, lsusb -t shows the interface with Driver=usbfs and no ttyUSB device is there</source>
        <translation>supprimez brltty (sudo apt remove brltty) sauf si un afficheur braille est utilisé, puis rebranchez l&apos;adaptateur&#xa0;; tant qu&apos;elle est tenue, lsusb -t montre l&apos;interface avec Driver=usbfs et aucun périphérique ttyUSB n&apos;existe</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>brltty (PID %1) is running: it takes USB serial adapters of some makes away</source>
        <translation>brltty (PID %1) est en cours d&apos;exécution&#xa0;: il s&apos;empare des adaptateurs série USB de certaines marques</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>remove brltty (sudo apt remove brltty) unless a braille display is used, then plug the adapter in again</source>
        <translation>supprimez brltty (sudo apt remove brltty) sauf si un afficheur braille est utilisé, puis rebranchez l&apos;adaptateur</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>/dev/%1 is open to the group %2 only, and you are not in it</source>
        <translation>/dev/%1 est réservé au groupe %2 seul, et vous n&apos;en faites pas partie</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>sudo usermod -aG %1 $USER, then log out and in again</source>
        <translation>sudo usermod -aG %1 $USER, puis fermez la session et rouvrez-la</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>The adapter&apos;s latency timer is %1 ms (above %2 ms, it holds a reply&apos;s characters back)</source>
        <translation>Le délai de latence de l&apos;adaptateur est de %1 ms (au-delà de %2 ms, il retient les caractères d&apos;une réponse)</translation>
    </message>
</context>
<context>
    <name>PortList</name>
    <message>
        <location filename="../src/link/PortList.cpp" line="+49"/>
        <source>Maker: %1</source>
        <translation>Fabricant&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>USB vendor:product: %1</source>
        <translation>USB fabricant:produit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number: %1</source>
        <translation>Numéro de série&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PortNames</name>
    <message>
        <location filename="../src/link/PortNames.cpp" line="+141"/>
        <source>%1 does not exist. Plug in the serial adapter, then pick its port again.</source>
        <translation>%1 n&apos;existe pas. Branchez l&apos;adaptateur série, puis choisissez de nouveau son port.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 does not exist. Plug in the serial adapter, or set %2 to the adapter&apos;s port name (for example COM5).</source>
        <translation>%1 n&apos;existe pas. Branchez l&apos;adaptateur série, ou réglez %2 sur le nom de port de l&apos;adaptateur (par exemple COM5).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 does not exist. Plug in the serial adapter, or set %2 to the adapter&apos;s device (for example /dev/ttyUSB0).</source>
        <translation>%1 n&apos;existe pas. Branchez l&apos;adaptateur série, ou réglez %2 sur le périphérique de l&apos;adaptateur (par exemple /dev/ttyUSB0).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 is in use by another program or access was denied. Close the other program and pick the port again.</source>
        <translation>%1 est utilisé par un autre programme ou l&apos;accès a été refusé. Fermez l&apos;autre programme et choisissez de nouveau le port.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: permission denied. Your user must be in the device&apos;s group &quot;%2&quot; (%3), then log out and in again.</source>
        <translation>%1&#xa0;: accès refusé. Ajoutez votre utilisateur au groupe du périphérique &quot;%2&quot; (%3), puis fermez la session et rouvrez-la.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 is in use by another program. Close that program, then pick the port again.</source>
        <translation>%1 est utilisé par un autre programme. Fermez ce programme, puis choisissez de nouveau le port.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 could not be opened: %2. Check the serial adapter, or set %3 to the device that leads to the unit.</source>
        <translation>%1 n&apos;a pas pu être ouvert&#xa0;: %2. Vérifiez l&apos;adaptateur série, ou réglez %3 sur le périphérique qui mène à l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 could not be opened: %2. Check the serial adapter.</source>
        <translation>%1 n&apos;a pas pu être ouvert&#xa0;: %2. Vérifiez l&apos;adaptateur série.</translation>
    </message>
</context>
<context>
    <name>PrintedRecord</name>
    <message>
        <location filename="../src/record/PrintedRecord.cpp" line="+53"/>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not known</source>
        <comment>a firmware revision or unit address</comment>
        <translation>inconnu</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1   ·   %2   ·   Firmware %3   ·   Unit address %4</source>
        <comment>the model, the video standard, the firmware revision, the address</comment>
        <translation>%1   ·   %2   ·   Micrologiciel %3   ·   Adresse de l&apos;appareil %4</translation>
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
        <translation>Réglages&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printed %1</source>
        <comment>a date and time</comment>
        <translation>Imprimé le %1</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <location filename="../src/app/Prompts.h" line="+33"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>QtSerialPort</name>
    <message>
        <location filename="../src/link/qt/QtSerialPort.cpp" line="+103"/>
        <source>the serial port did not send the byte within a second</source>
        <translation>le port série n&apos;a pas envoyé l&apos;octet en moins d&apos;une seconde</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>the device went away, as when the adapter is pulled out: %1</source>
        <translation>le périphérique a disparu, comme lorsqu&apos;on débranche l&apos;adaptateur&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReadConfiguration</name>
    <message>
        <location filename="../src/transfer/ReadConfiguration.cpp" line="+15"/>
        <source>Check the cable and the adapter, then read again.</source>
        <translation>Vérifiez le câble et l&apos;adaptateur, puis relancez la lecture.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing was read from the unit</source>
        <translation>rien n&apos;a été lu dans l&apos;appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Check that nothing else is connected to the line, then read again.</source>
        <translation>Vérifiez que rien d&apos;autre n&apos;est branché sur la ligne, puis relancez la lecture.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>%1 characters came from the unit after its reply for %2 was taken, while %3 was being asked for. The unit sends characters late, where they would shift the positions of the next reply, so the read stopped; nothing of %3 was taken. %4</source>
        <translation>%1 caractères sont venus de l&apos;appareil après que sa réponse pour %2 a été prise, pendant que qorzul demandait %3. L&apos;appareil envoie des caractères en retard, qui décaleraient les positions de la réponse suivante&#xa0;; la lecture s&apos;est donc arrêtée et rien n&apos;a été retenu pour %3. %4</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No reply from the unit for %1. Check that the unit is on, that the cable leads to it and that the unit address is right.</source>
        <translation>Pas de réponse de l&apos;appareil pour %1. Vérifiez que l&apos;appareil est allumé, que le câble y mène et que l&apos;adresse de l&apos;appareil est correcte.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The reply from the unit for %1 was too short (%2 of %3 characters). Nothing of it was taken; read again.</source>
        <translation>La réponse de l&apos;appareil pour %1 était trop courte (%2 caractères sur %3). Rien n&apos;en a été retenu&#xa0;; relancez la lecture.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 characters, of which the port kept the first %2 and dropped the rest,</source>
        <translation>%1 caractères, dont le port a gardé les %2 premiers et écarté le reste,</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>More came over the line for %1 than the unit sends (%2 where its reply holds %3): something else keeps sending on the line. Nothing of it was taken; check what is connected, then read again.</source>
        <translation>La ligne a apporté davantage pour %1 que n&apos;en envoie l&apos;appareil (%2 là où sa réponse en compte %3)&#xa0;: autre chose émet sans cesse sur la ligne. Rien n&apos;en a été retenu&#xa0;; vérifiez ce qui est branché, puis relancez la lecture.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The reply from the unit for %1 held %2 characters after the last position read, where the reply for %3 held %4. Some of its characters came too late, or belong to another reply, so its positions cannot be trusted; nothing of it was taken. %5</source>
        <translation>La réponse de l&apos;appareil pour %1 contenait %2 caractères après la dernière position lue, alors que la réponse pour %3 en contenait %4. Certains de ses caractères sont arrivés trop tard, ou appartiennent à une autre réponse, ses positions ne sont donc pas fiables&#xa0;; rien n&apos;en a été retenu. %5</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>the sequence and display tables</source>
        <translation>les tables de séquence et d&apos;affichage</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the system settings</source>
        <translation>les réglages système</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>camera %1</source>
        <translation>la caméra %1</translation>
    </message>
</context>
<context>
    <name>RecordHeader</name>
    <message>
        <location filename="../src/record/RecordHeader.cpp" line="+28"/>
        <source>Rev %1.%2</source>
        <comment>a firmware revision: Rev 3.38</comment>
        <translation>Rév. %1.%2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>read from the unit on %1 over %2</source>
        <comment>the settings were: a date, a port</comment>
        <translation>lu dans l&apos;appareil le %1 via %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>the file %1</source>
        <comment>the settings came from</comment>
        <translation>le fichier %1</translation>
    </message>
    <message>
        <location filename="../src/record/RecordHeader.h" line="+29"/>
        <source>Configuration record</source>
        <translation>Fiche de configuration</translation>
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
        <translation>horizontale %1, verticale %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 (not an item)</source>
        <comment>a day of the week no item stands for</comment>
        <translation>%1 (pas un élément)</translation>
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
        <translation>JJ:MM:AA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM:DD:YY</source>
        <comment>the order of the date&apos;s fields: month, day, year</comment>
        <translation>MM:JJ:AA</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Cameras</source>
        <translation>Caméras</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zones</source>
        <translation>Zones</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Sequences</source>
        <translation>Séquences</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Digital Display</source>
        <translation>Affichage numérique</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1 page %2</source>
        <comment>a display mode and its page: 4X page 2</comment>
        <translation>%1 page %2</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Timers</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Timer %1: %2, %3 %4-%5, %6</source>
        <comment>a timer: on, days, start-stop time, its own fields</comment>
        <translation>Horaire %1&#xa0;: %2, %3 %4-%5, %6</translation>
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
        <translation>Haut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Droite</translation>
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
        <translation>la touche n&apos;a pas été envoyée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Check the cable and the adapter, then press the key again.</source>
        <translation>Vérifiez le câble et l&apos;adaptateur, puis appuyez de nouveau sur la touche.</translation>
    </message>
</context>
<context>
    <name>SerialLink</name>
    <message>
        <location filename="../src/link/SerialLink.cpp" line="+18"/>
        <source>The line settings &quot;%1&quot; are not valid.</source>
        <translation>Les réglages de ligne &quot;%1&quot; ne sont pas valides.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>The serial port %1 did not open.</source>
        <translation>Le port série %1 ne s&apos;est pas ouvert.</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>The serial port did not take the byte.</source>
        <translation>Le port série n&apos;a pas pris l&apos;octet.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>the line went away</source>
        <translation>la ligne a disparu</translation>
    </message>
</context>
<context>
    <name>SettingsFile</name>
    <message>
        <location filename="../src/files/SettingsFile.cpp" line="+64"/>
        <source>Line %1 holds %2, which is not a whole number from 0 to 255.</source>
        <translation>La ligne %1 contient %2, qui n&apos;est pas un nombre entier de 0 à 255.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line %1 holds %2, which is more than 255.</source>
        <translation>La ligne %1 contient %2, soit plus de 255.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The file is larger than %1 bytes; a settings file is far smaller.</source>
        <translation>Le fichier dépasse %1 octets&#xa0;; un fichier de réglages est bien plus petit.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>The file has %1 line; a settings file has %2.</source>
        <translation>Le fichier a %1 ligne&#xa0;; un fichier de réglages en a %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The file has %1 lines; a settings file has %2.</source>
        <translation>Le fichier a %1 lignes&#xa0;; un fichier de réglages en a %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is not a settings file. %2</source>
        <translation>&quot;%1&quot; n&apos;est pas un fichier de réglages. %2</translation>
    </message>
</context>
<context>
    <name>SiteApply</name>
    <message>
        <location filename="../src/transfer/SiteApply.cpp" line="+17"/>
        <source>the whole configuration</source>
        <translation>toute la configuration</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the unit is a QOR-%1 in %2, %3 is for a QOR-%4 in %5</source>
        <translation>l&apos;appareil est un QOR-%1 en %2, %3 est pour un QOR-%4 en %5</translation>
    </message>
</context>
<context>
    <name>SiteCheck</name>
    <message>
        <location filename="../src/transfer/SiteCheck.cpp" line="+44"/>
        <source>holds its configuration</source>
        <translation>contient sa configuration</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1: %2 / %3</source>
        <extracomment>A setting that differs: its name, the file&apos;s value / the unit&apos;s value.</extracomment>
        <translation>%1&#xa0;: %2 / %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>differs in %1 setting: %2</source>
        <translation>diffère sur %1 réglage&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>differs in %1 settings: %2</source>
        <translation>diffère sur %1 réglages&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>other model: %1</source>
        <translation>autre modèle&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no reply</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>shared address: two units or more answer at it</source>
        <translation>adresse partagée&#xa0;: deux appareils ou plus y répondent</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>not read: %1</source>
        <translation>non lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>the unit is a QOR-%1 in %2, its file is for a QOR-%3 in %4</source>
        <translation>l&apos;appareil est un QOR-%1 en %2, son fichier est pour un QOR-%3 en %4</translation>
    </message>
</context>
<context>
    <name>SiteFile</name>
    <message>
        <location filename="../src/files/SiteFile.cpp" line="+67"/>
        <source>it names no unit: give each a section such as [unit 001].</source>
        <translation>il ne nomme aucun appareil&#xa0;: donnez à chacun une section comme [unit 001].</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is neither &quot;key = value&quot;, a [unit XYZ] line nor a comment.</source>
        <translation>&quot;%1&quot; n&apos;est ni &quot;clé = valeur&quot;, ni une ligne [unit XYZ], ni un commentaire.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 is given twice in unit %2.</source>
        <translation>%1 est donné deux fois dans l&apos;appareil %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 is given twice for the site.</source>
        <translation>%1 est donné deux fois pour le site.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the site has no key &quot;%1&quot;: it takes site, port and keep.</source>
        <translation>le site n&apos;a pas de clé &quot;%1&quot;&#xa0;: il accepte site, port et keep.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>the model is QOR-16VK or QOR-9VK, not &quot;%1&quot;.</source>
        <translation>le modèle est QOR-16VK ou QOR-9VK, et non &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the video standard is NTSC or PAL, not &quot;%1&quot;.</source>
        <translation>le standard vidéo est NTSC ou PAL, et non &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>a unit&apos;s file is a name in the site&apos;s folder, such as unit-001.txt, not &quot;%1&quot;.</source>
        <translation>le fichier d&apos;un appareil est un nom dans le dossier du site, comme unit-001.txt, et non &quot;%1&quot;.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a unit has no key &quot;%1&quot;: it takes name, model, video and file.</source>
        <translation>un appareil n&apos;a pas de clé &quot;%1&quot;&#xa0;: il accepte name, model, video et file.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>&quot;%1&quot; is no unit&apos;s section: write [unit XYZ], XYZ the unit&apos;s three address characters.</source>
        <translation>&quot;%1&quot; n&apos;est la section d&apos;aucun appareil&#xa0;: écrivez [unit XYZ], XYZ étant les trois caractères d&apos;adresse de l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>unit %1 has a section already.</source>
        <translation>l&apos;appareil %1 a déjà une section.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>unit %1 has no %2.</source>
        <translation>l&apos;appareil %1 n&apos;a pas de clé %2.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>units %1 and %2 name the same file, %3.</source>
        <translation>les appareils %1 et %2 désignent le même fichier, %3.</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>it is larger than a site file can be.</source>
        <translation>il est plus grand qu&apos;un fichier de site ne peut l&apos;être.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; is not a site file (line %2): %3</source>
        <translation>&quot;%1&quot; n&apos;est pas un fichier de site (ligne %2)&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&quot;%1&quot; is not a site file: %2</source>
        <translation>&quot;%1&quot; n&apos;est pas un fichier de site&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; exists already; it was left as it is (--force replaces it).</source>
        <translation>&quot;%1&quot; existe déjà&#xa0;; il a été laissé tel quel (--force le remplace).</translation>
    </message>
</context>
<context>
    <name>SiteKeep</name>
    <message>
        <location filename="../src/transfer/SiteKeep.cpp" line="+33"/>
        <source>%1 names no setting: give names as qorzul-cli show prints them (camera03.title, system.language), a camera&apos;s setting for every camera (title), or the start of names up to a dot (camera03).</source>
        <translation>%1 ne désigne aucun réglage&#xa0;: donnez les noms tels que qorzul-cli show les affiche (camera03.title, system.language), un réglage de caméra pour toutes les caméras (title), ou le début des noms jusqu&apos;à un point (camera03).</translation>
    </message>
</context>
<context>
    <name>SiteRecord</name>
    <message>
        <location filename="../src/record/SiteRecord.cpp" line="+38"/>
        <source>Configuration record: %1</source>
        <comment>a unit&apos;s name</comment>
        <translation>Fiche de configuration&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Site record</source>
        <translation>Fiche du site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site record: %1</source>
        <comment>the site&apos;s name</comment>
        <translation>Fiche du site&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <location line="+15"/>
        <source>Port %1   ·   %n units   ·   Printed %2</source>
        <comment>a port, a date and time</comment>
        <translation>
            <numerusform>Port %1   ·   %n appareil   ·   Imprimé le %2</numerusform>
            <numerusform>Port %1   ·   %n appareils   ·   Imprimé le %2</numerusform>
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
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last checked (UTC)</source>
        <translation>Dernier contrôle (UTC)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>never</source>
        <comment>a unit was last checked</comment>
        <translation>jamais</translation>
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
        <translation>%1 caractère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 characters</source>
        <translation>%1 caractères</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>a unit set to another line speed, or noise on the line</source>
        <translation>un appareil réglé sur une autre vitesse de ligne, ou du bruit sur la ligne</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>%1  %2  %3  answered after %4</source>
        <translation>%1  %2  %3  a répondu après %4</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1  %2  %3  answered after %4: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  a répondu après %4&#xa0;: trouvé en l&apos;interrogeant de nouveau avec les 2,5 s entières qu&apos;attend une lecture</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1  %2  %3  answered after %4, its camera 1 answer after %5, later than the scan&apos;s wait of %6: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  a répondu après %4, sa réponse caméra 1 après %5, plus tard que l&apos;attente de la recherche de %6&#xa0;: trouvé en l&apos;interrogeant de nouveau avec les 2,5 s entières qu&apos;attend une lecture</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1  %2  %3  answered after %4, later than the scan&apos;s wait of %5: found when asked again with the whole 2.5 s a read waits</source>
        <translation>%1  %2  %3  a répondu après %4, plus tard que l&apos;attente de la recherche de %5&#xa0;: trouvé en l&apos;interrogeant de nouveau avec les 2,5 s entières qu&apos;attend une lecture</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>the answer from %1 was too short: %2 of the %3 characters of its %4 came (a loose contact, or %5)</source>
        <translation>la réponse de %1 était trop courte&#xa0;: %2 des %3 caractères de sa %4 sont arrivés (un faux contact, ou %5)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The answer from %1 was too short: %2 of the %3 characters of its %4 came (a loose contact, or %5).</source>
        <translation>La réponse de %1 était trop courte&#xa0;: %2 des %3 caractères de sa %4 sont arrivés (un faux contact, ou %5).</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>two units may share address %1 (its camera 1 reply held %2 characters more than its system reply, where one unit&apos;s holds %3 more: %4 units answered at once); give each its own address</source>
        <translation>deux appareils partagent peut-être l&apos;adresse %1 (sa réponse caméra 1 contenait %2 caractères de plus que sa réponse système, alors que celle d&apos;un seul appareil en contient %3 de plus&#xa0;: %4 appareils ont répondu en même temps)&#xa0;; donnez à chacun sa propre adresse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Two units may share address %1 (its camera 1 reply held %2 characters more than its system reply, where one unit&apos;s holds %3 more: %4 units answered at once); give each its own address.</source>
        <translation>Deux appareils partagent peut-être l&apos;adresse %1 (sa réponse caméra 1 contenait %2 caractères de plus que sa réponse système, alors que celle d&apos;un seul appareil en contient %3 de plus&#xa0;: %4 appareils ont répondu en même temps)&#xa0;; donnez à chacun sa propre adresse.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>more came over the line at %1 than a unit sends (%2 in one wait, where a reply holds at most %3): something else sends on the line</source>
        <translation>la ligne a apporté davantage à %1 que n&apos;en envoie un appareil (%2 en une attente, alors qu&apos;une réponse en compte au plus %3)&#xa0;: autre chose émet sur la ligne</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>More came over the line at %1 than a unit sends (%2 in one wait, where a reply holds at most %3): something else sends on the line.</source>
        <translation>La ligne a apporté davantage à %1 que n&apos;en envoie un appareil (%2 en une attente, alors qu&apos;une réponse en compte au plus %3)&#xa0;: autre chose émet sur la ligne.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>system reply</source>
        <translation>réponse système</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came from %2 after its answer was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply</source>
        <translation>%2 a envoyé %1 après que sa réponse a été prise en entier (2,5 s)&#xa0;: l&apos;appareil envoie des caractères en retard, qu&apos;une lecture prend pour une partie de la réponse suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came from %2 after its answer was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply.</source>
        <translation>%2 a envoyé %1 après que sa réponse a été prise en entier (2,5 s)&#xa0;: l&apos;appareil envoie des caractères en retard, qu&apos;une lecture prend pour une partie de la réponse suivante.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>the answer from %1 holds characters no unit at 1200 baud sends: its model byte is %2, which no model has (%3)</source>
        <translation>la réponse de %1 contient des caractères qu&apos;aucun appareil à 1200 bauds n&apos;envoie&#xa0;: son octet de modèle vaut %2, une valeur qu&apos;aucun modèle n&apos;a (%3)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The answer from %1 holds characters no unit at 1200 baud sends: its model byte is %2, which no model has (%3).</source>
        <translation>La réponse de %1 contient des caractères qu&apos;aucun appareil à 1200 bauds n&apos;envoie&#xa0;: son octet de modèle vaut %2, une valeur qu&apos;aucun modèle n&apos;a (%3).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>camera 1 reply</source>
        <translation>réponse caméra 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the answers from %1 hold characters no unit at 1200 baud sends: its camera 1 reply held %2 characters past the last position read and its system reply %3, where one unit sends the same count in every reply (%4)</source>
        <translation>les réponses de %1 contiennent des caractères qu&apos;aucun appareil à 1200 bauds n&apos;envoie&#xa0;: sa réponse caméra 1 contenait %2 caractères au-delà de la dernière position lue et sa réponse système %3, alors qu&apos;un appareil envoie le même nombre dans chaque réponse (%4)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The answers from %1 hold characters no unit at 1200 baud sends: its camera 1 reply held %2 characters past the last position read and its system reply %3, where one unit sends the same count in every reply (%4).</source>
        <translation>Les réponses de %1 contiennent des caractères qu&apos;aucun appareil à 1200 bauds n&apos;envoie&#xa0;: sa réponse caméra 1 contenait %2 caractères au-delà de la dernière position lue et sa réponse système %3, alors qu&apos;un appareil envoie le même nombre dans chaque réponse (%4).</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>something keeps sending on the line at %1 (%2 in one wait, where a reply holds at most %3): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again</source>
        <translation>quelque chose émet sans cesse sur la ligne à %1 (%2 en une attente, alors qu&apos;une réponse en compte au plus %3)&#xa0;: aucun appareil ne peut être entendu par-dessus, la recherche s&apos;est donc arrêtée ici&#xa0;; trouvez ce qui émet et débranchez-le, puis relancez la recherche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Something keeps sending on the line at %1 (%2 in one wait, where a reply holds at most %3): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again.</source>
        <translation>Quelque chose émet sans cesse sur la ligne à %1 (%2 en une attente, alors qu&apos;une réponse en compte au plus %3)&#xa0;: aucun appareil ne peut être entendu par-dessus, la recherche s&apos;est donc arrêtée ici&#xa0;; trouvez ce qui émet et débranchez-le, puis relancez la recherche.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>something keeps sending on the line at %1 (characters came without a pause for %2 after the answer&apos;s wait): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again</source>
        <translation>quelque chose émet sans cesse sur la ligne à %1 (des caractères sont arrivés sans pause pendant %2 après l&apos;attente de la réponse)&#xa0;: aucun appareil ne peut être entendu par-dessus, la recherche s&apos;est donc arrêtée ici&#xa0;; trouvez ce qui émet et débranchez-le, puis relancez la recherche</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Something keeps sending on the line at %1 (characters came without a pause for %2 after the answer&apos;s wait): no unit can be heard over it, so the scan ended here; find what sends and disconnect it, then scan again.</source>
        <translation>Quelque chose émet sans cesse sur la ligne à %1 (des caractères sont arrivés sans pause pendant %2 après l&apos;attente de la réponse)&#xa0;: aucun appareil ne peut être entendu par-dessus, la recherche s&apos;est donc arrêtée ici&#xa0;; trouvez ce qui émet et débranchez-le, puis relancez la recherche.</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>%1 came after the answer of %2 was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply</source>
        <translation>après que la réponse de %2 a été prise en entier (2,5 s), il est encore arrivé %1&#xa0;: l&apos;appareil envoie des caractères en retard, qu&apos;une lecture prend pour une partie de la réponse suivante</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 came after the answer of %2 was taken whole (2.5 s): the unit sends characters late, which a read takes as part of the next reply.</source>
        <translation>Après que la réponse de %2 a été prise en entier (2,5 s), il est encore arrivé %1&#xa0;: l&apos;appareil envoie des caractères en retard, qu&apos;une lecture prend pour une partie de la réponse suivante.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>%1 came before %2 was asked, when no answer was due (no address asked within 2.5 s before showed nothing): noise on the line, or a unit that answers later than a read waits</source>
        <translation>avant que %2 soit interrogée, il est arrivé %1 alors qu&apos;aucune réponse n&apos;était attendue (aucune adresse interrogée dans les 2,5 s précédentes n&apos;a rien montré)&#xa0;: du bruit sur la ligne, ou un appareil qui répond plus tard que n&apos;attend une lecture</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 came before %2 was asked, when no answer was due (no address asked within 2.5 s before showed nothing): noise on the line, or a unit that answers later than a read waits.</source>
        <translation>Avant que %2 soit interrogée, il est arrivé %1 alors qu&apos;aucune réponse n&apos;était attendue (aucune adresse interrogée dans les 2,5 s précédentes n&apos;a rien montré)&#xa0;: du bruit sur la ligne, ou un appareil qui répond plus tard que n&apos;attend une lecture.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>an answer from %1 came after its wait (%2); asked again, %1 does not answer within the 2.5 s a read waits: the unit answers later than that, or only at times</source>
        <translation>une réponse de %1 est arrivée après son attente (%2)&#xa0;; interrogée de nouveau, %1 ne répond pas dans les 2,5 s qu&apos;attend une lecture&#xa0;: l&apos;appareil répond plus tard, ou seulement par moments</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>An answer from %1 came after its wait (%2); asked again, %1 does not answer within the 2.5 s a read waits: the unit answers later than that, or only at times.</source>
        <translation>Une réponse de %1 est arrivée après son attente (%2)&#xa0;; interrogée de nouveau, %1 ne répond pas dans les 2,5 s qu&apos;attend une lecture&#xa0;: l&apos;appareil répond plus tard, ou seulement par moments.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>one of %1</source>
        <translation>l&apos;une des adresses %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of an answer came after its wait, from %2 (asked within 2.5 s before they came) or from an address asked earlier; asked again, none answers within the 2.5 s a read waits: a unit answers later than that, or something else sends on the line</source>
        <translation>il est arrivé %1 d&apos;une réponse après son attente, de la part de %2 (interrogée moins de 2,5 s avant cette arrivée) ou d&apos;une adresse interrogée plus tôt&#xa0;; interrogée de nouveau, aucune ne répond dans les 2,5 s qu&apos;attend une lecture&#xa0;: un appareil répond plus tard, ou autre chose émet sur la ligne</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1 of an answer came after its wait, from %2 (asked within 2.5 s before they came) or from an address asked earlier; asked again, none answers within the 2.5 s a read waits: a unit answers later than that, or something else sends on the line.</source>
        <translation>Il est arrivé %1 d&apos;une réponse après son attente, de la part de %2 (interrogée moins de 2,5 s avant cette arrivée) ou d&apos;une adresse interrogée plus tôt&#xa0;; interrogée de nouveau, aucune ne répond dans les 2,5 s qu&apos;attend une lecture&#xa0;: un appareil répond plus tard, ou autre chose émet sur la ligne.</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>no unit was asked</source>
        <translation>aucun appareil n&apos;a été interrogé</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>A unit that answers later than the scan waits does this too: scan again with a wait of 2500 ms.</source>
        <translation>Un appareil qui répond plus tard que l&apos;attente de la recherche le fait aussi&#xa0;: relancez la recherche avec une attente de 2500 ms.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Check the cable, then scan again.</source>
        <translation>Vérifiez le câble, puis relancez la recherche.</translation>
    </message>
</context>
<context>
    <name>SiteTransfers</name>
    <message>
        <location filename="../src/transfer/SiteTransfers.cpp" line="+46"/>
        <source>not read: %1</source>
        <translation>non lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read</source>
        <extracomment>A unit&apos;s outcome in the list of units: it was read.</extracomment>
        <translation>lu</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>not written: %1</source>
        <translation>non écrit&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>written</source>
        <extracomment>A unit&apos;s outcome in the list of units: it was written.</extracomment>
        <translation>écrit</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>written, but not read back: %1</source>
        <translation>écrit, mais non relu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>written, but it holds %1 setting other than %2</source>
        <translation>écrit, mais il contient %1 réglage différent de %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>written, but it holds %1 settings other than %2</source>
        <translation>écrit, mais il contient %1 réglages différents de %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>written and verified</source>
        <translation>écrit et vérifié</translation>
    </message>
</context>
<context>
    <name>StoreFrames</name>
    <message>
        <location filename="../src/transfer/StoreFrames.cpp" line="+29"/>
        <source>camera %1</source>
        <translation>caméra %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>system block</source>
        <translation>bloc système</translation>
    </message>
</context>
<context>
    <name>TableFrame</name>
    <message>
        <location filename="../src/transfer/TableFrame.cpp" line="+34"/>
        <source>sequence %1</source>
        <translation>séquence %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>display tables 5 and 6</source>
        <translation>tables d&apos;affichage 5 et 6</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>display table %1</source>
        <translation>table d&apos;affichage %1</translation>
    </message>
</context>
<context>
    <name>TelnetComPort</name>
    <message>
        <location filename="../src/link/TelnetComPort.cpp" line="+22"/>
        <source>no parity</source>
        <translation>sans parité</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>odd parity</source>
        <translation>parité impaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>even parity</source>
        <translation>parité paire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mark parity</source>
        <translation>parité marque</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>space parity</source>
        <translation>parité espace</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>parity %1</source>
        <translation>parité %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1.5 stop bits</source>
        <translation>1,5 bit d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 stop bit</source>
        <translation>%1 bit d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 stop bits</source>
        <translation>%1 bits d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>a Telnet subnegotiation that went on past %1 bytes</source>
        <translation>une sous-négociation Telnet de plus de %1 octets</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>it set %1 where %2 was asked</source>
        <translation>il a réglé %1 au lieu de %2</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>it answered %1 with nothing</source>
        <translation>il a répondu pour %1 avec une réponse vide</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it answered %1 with %2 where %3</source>
        <translation>il a répondu pour %1 avec %2 alors que %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 byte</source>
        <translation>%1 octet</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is due</source>
        <translation>%1 est attendu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 are due</source>
        <translation>%1 sont attendus</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 baud</source>
        <translation>%1 bauds</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 data bits</source>
        <translation>%1 bits de données</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no flow control</source>
        <translation>sans contrôle de flux</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the speed</source>
        <translation>la vitesse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the data bits</source>
        <translation>les bits de données</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the parity</source>
        <translation>la parité</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the stop bits</source>
        <translation>les bits d&apos;arrêt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the flow control</source>
        <translation>le contrôle de flux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>flow control %1</source>
        <translation>contrôle de flux %1</translation>
    </message>
</context>
<context>
    <name>TransferDisplay</name>
    <message>
        <location filename="../src/app/TransferDisplay.cpp" line="+39"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>about %1 s left</source>
        <translation>environ %1 s restantes</translation>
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
        <translation>Aucun port série n&apos;est ouvert, donc %1. Choisissez d&apos;abord le port qui mène à l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The serial port stopped taking data (%1). %2</source>
        <translation>Le port série a cessé de prendre des données (%1). %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The line gives back what qorzul sends, and this time it gave back something else (%1): another sender on the line, noise, or a unit answering while qorzul was still sending. The transfer stopped and nothing of it was kept. Check that nothing else is connected to the line. %2</source>
        <translation>La ligne renvoie ce qu&apos;envoie qorzul, et cette fois elle a renvoyé autre chose (%1)&#xa0;: un autre émetteur sur la ligne, du bruit, ou un appareil qui répond pendant que qorzul envoie encore. Le transfert s&apos;est arrêté et rien n&apos;en a été conservé. Vérifiez que rien d&apos;autre n&apos;est branché sur la ligne. %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>%1 and %2</source>
        <extracomment>The last two items of a list: &quot;camera 3 and sequence 2&quot;.</extracomment>
        <translation>%1 et %2</translation>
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
        <translation>Caméra %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>camera %1</source>
        <translation>la caméra %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cameras %1</source>
        <translation>Caméras %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>cameras %1</source>
        <translation>les caméras %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The tables</source>
        <translation>Les tables</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the tables</source>
        <translation>les tables</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The system block</source>
        <translation>Le bloc système</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the system block</source>
        <translation>le bloc système</translation>
    </message>
</context>
<context>
    <name>UnitTransfers</name>
    <message>
        <location filename="../src/app/UnitTransfers.cpp" line="+21"/>
        <source>What this unit holds is not known: read it (Upload) or write it (Download) first, here or in Units on the Line, on this port and in this mode; a failed transfer forgets it.</source>
        <translation>Le contenu de cet appareil n&apos;est pas connu&#xa0;: lisez-le (Lire l&apos;appareil) ou écrivez-le (Écrire dans l&apos;appareil) d&apos;abord, ici ou dans Appareils sur la ligne, sur ce port et dans ce mode&#xa0;; un transfert échoué l&apos;oublie.</translation>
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
        <translation>Lecture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+26"/>
        <source>Read from %1 failed</source>
        <translation>Échec de la lecture de %1</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Read %1</source>
        <extracomment>%1 is the unit and its port, as &quot;unit 000 over Com1&quot;.</extracomment>
        <translation>Lu&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Read %1 to compare</source>
        <translation>Lu pour comparer&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+41"/>
        <source>Writing %1</source>
        <translation>Écriture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+41"/>
        <source>Write to %1 failed</source>
        <translation>Échec de l&apos;écriture dans %1</translation>
    </message>
    <message>
        <location line="-37"/>
        <source>Wrote the whole configuration to %1</source>
        <translation>Configuration complète écrite dans %1</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1: it was not written.</source>
        <extracomment>%1 is a camera the unit&apos;s firmware does not take, as &quot;Camera 14 differs, but a unit with firmware 337 does not take its block&quot;.</extracomment>
        <translation>%1&#xa0;: il n&apos;a pas été écrit.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing differs from what %1 holds; nothing was sent (%2)</source>
        <extracomment>%1 is the unit and its port, %2 the time of day.</extracomment>
        <translation>Rien ne diffère de ce que contient %1&#xa0;; rien n&apos;a été envoyé (%2)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+28"/>
        <source>Download Changes</source>
        <translation>Écrire les modifications</translation>
    </message>
    <message>
        <location line="-27"/>
        <source>Nothing differs from what the unit holds; nothing was sent.</source>
        <translation>Rien ne diffère de ce que contient l&apos;appareil&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Wrote %1 to %2</source>
        <extracomment>%1 is what was written, as &quot;cameras 3 and 5 and the tables&quot;; %2 the unit and its port.</extracomment>
        <translation>Écrit dans %2&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 was written.</source>
        <extracomment>%1 is one block, as &quot;Camera 3&quot; or &quot;The system block&quot;.</extracomment>
        <translation>%1&#xa0;: écriture effectuée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 were written.</source>
        <extracomment>%1 is several blocks, as &quot;Cameras 3 and 5, the tables and the system block&quot;.</extracomment>
        <translation>%1&#xa0;: écriture effectuée.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Nothing was written to the unit in this run, so there is nothing to verify: use &amp;Download or Download &amp;Changes first.</source>
        <translation>Rien n&apos;a été écrit dans l&apos;appareil depuis le lancement, il n&apos;y a donc rien à vérifier&#xa0;: utilisez d&apos;abord É&amp;crire dans l&apos;appareil ou Écrire les &amp;modifications.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reading back %1</source>
        <translation>Relecture&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Verify of %1 failed</source>
        <translation>Échec de la vérification de %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verify: the unit holds what was written</source>
        <translation>Vérifier&#xa0;: l&apos;appareil contient ce qui a été écrit</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Verify: the unit differs in 1 setting</source>
        <translation>Vérifier&#xa0;: l&apos;appareil diffère sur 1 réglage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Verify: the unit differs in %1 settings</source>
        <translation>Vérifier&#xa0;: l&apos;appareil diffère sur %1 réglages</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify</source>
        <translation>Vérifier</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>unit %1 over %2</source>
        <extracomment>%1 is the unit address, as &quot;000&quot;; %2 the port, as &quot;Com1&quot;.</extracomment>
        <translation>appareil %1 via %2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 at %2 in %3</source>
        <extracomment>%1 is what was done, as &quot;Read unit 000 over Com1&quot;; %2 the time of day; %3 how long it took, as &quot;49 s&quot;.</extracomment>
        <translation>%1 à %2 en %3</translation>
    </message>
</context>
<context>
    <name>UnitsWindowJobs</name>
    <message>
        <location filename="../src/app/UnitsWindowJobs.cpp" line="+150"/>
        <source>read, but %1. %2</source>
        <extracomment>%1 says why the file was not written, %2 where the read is kept.</extracomment>
        <translation>lu, mais %1. %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>read into %1</source>
        <translation>lu dans %1</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>the configuration</source>
        <translation>la configuration</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>refused: this is the QOR-%1 and the configuration is for the QOR-%2; nothing was sent</source>
        <extracomment>%1 and %2 are models: &quot;9VK&quot;, &quot;16VK&quot;.</extracomment>
        <translation>refusé&#xa0;: cet appareil est un QOR-%1 et la configuration est pour le QOR-%2&#xa0;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>holds the configuration already; nothing was sent</source>
        <translation>contient déjà la configuration&#xa0;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nothing was sent</source>
        <translation>rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>refused: %1; nothing was sent to it</source>
        <extracomment>%1 says why the unit was refused.</extracomment>
        <translation>refusé&#xa0;: %1&#xa0;; rien ne lui a été envoyé</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>holds it already; nothing was sent</source>
        <translation>la contient déjà&#xa0;; rien n&apos;a été envoyé</translation>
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
        <translation>%1, mais son fichier n&apos;a pas été mis à jour&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>UnitsWindowSite</name>
    <message>
        <location filename="../src/app/UnitsWindowSite.cpp" line="+60"/>
        <source>holds</source>
        <translation>conforme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>other-model</source>
        <translation>autre modèle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>no-reply</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>shared-address</source>
        <translation>adresse partagée</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>not-read</source>
        <translation>non lu</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Open Site...</source>
        <translation>&amp;Ouvrir un site...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Open Site</source>
        <translation>Ouvrir un site</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show the units of a site&apos;s folder (its site.txt).</source>
        <translation>Afficher les appareils du dossier d&apos;un site (son site.txt).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sa&amp;ve Site...</source>
        <translation>Enregistrer le &amp;site...</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+193"/>
        <source>Save Site</source>
        <translation>Enregistrer le site</translation>
    </message>
    <message>
        <location line="-192"/>
        <source>Write the units of the table, with their names, as a site&apos;s folder.</source>
        <translation>Écrire les appareils du tableau, avec leurs noms, comme dossier d&apos;un site.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>C&amp;heck Each</source>
        <translation>&amp;Contrôler chacun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Check Each</source>
        <translation>Contrôler chacun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read each unit checked and say whether it still holds its settings file.</source>
        <translation>Lire chaque appareil coché et dire s&apos;il contient toujours son fichier de réglages.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Co&amp;mpare...</source>
        <translation>Co&amp;mparer...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Open the unit&apos;s settings file and compare it with what the unit holds.</source>
        <translation>Ouvrir le fichier de réglages de l&apos;appareil et le comparer à ce que contient l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Apply to Each...</source>
        <translation>A&amp;ppliquer à chacun...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Apply to Each</source>
        <translation>Appliquer à chacun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write a settings file to each unit checked, each keeping the settings named beside it; a unit&apos;s file is updated once it is read back to hold it.</source>
        <translation>Écrire un fichier de réglages dans chaque appareil coché, chacun gardant les réglages nommés à côté&#xa0;; le fichier d&apos;un appareil est mis à jour dès que la relecture confirme qu&apos;il le contient.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Settings each unit keeps</source>
        <translation>Réglages que chaque appareil garde</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The settings each unit keeps as its own, by name, joined by commas: &quot;title&quot; keeps each camera&apos;s title.</source>
        <extracomment>&quot;title&quot; is the name of a setting as a settings file writes it: it stays as it is.</extracomment>
        <translation>Les réglages que chaque appareil garde comme siens, par nom, séparés par des virgules&#xa0;: &quot;title&quot; garde le titre de chaque caméra.</translation>
    </message>
    <message>
        <source>&amp;Export PDF...</source>
        <translation type="vanished">E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>E&amp;xport PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The site&apos;s record to hand over: its units, when each was last checked, and each unit&apos;s settings file.</source>
        <translation>La fiche du site à remettre&#xa0;: ses appareils, la date du dernier contrôle de chacun, et le fichier de réglages de chaque appareil.</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+6"/>
        <location line="+1"/>
        <source>Recent Sites</source>
        <translation>Sites récents</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>the recent sites</source>
        <extracomment>Put in a sentence where a site is taken off its list.</extracomment>
        <translation>les sites récents</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The site&apos;s port</source>
        <translation>Le port du site</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Keeping:</source>
        <translation>À &amp;garder&#xa0;:</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The site was not opened: %1, line %2: %3</source>
        <translation>Le site n&apos;a pas été ouvert&#xa0;: %1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The site was not opened: %1: %2</source>
        <translation>Le site n&apos;a pas été ouvert&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Site &quot;%1&quot;: %2 unit from %3.</source>
        <extracomment>%1 is the site&apos;s name, %2 the number of its units, %3 its folder.</extracomment>
        <translation>Site &quot;%1&quot;&#xa0;: %2 appareil de %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site &quot;%1&quot;: %2 units from %3.</source>
        <translation>Site &quot;%1&quot;&#xa0;: %2 appareils de %3.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Site port: %1</source>
        <translation>Port du site&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Site port: %1; the Mode dialog&apos;s port is %2, and the jobs use it.</source>
        <translation>Port du site&#xa0;: %1&#xa0;; le port de la fenêtre Mode est %2, et les tâches l&apos;utilisent.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>never</source>
        <extracomment>When a unit was last checked: never.</extracomment>
        <translation>jamais</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1, %2 (its file has changed since)</source>
        <extracomment>%1 is when the unit was last checked, %2 what the check found (&quot;holds&quot;, &quot;differs&quot;).</extracomment>
        <translation>%1, %2 (son fichier a changé depuis)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>%1 holds a site file already. Replace it?</source>
        <translation>%1 contient déjà un fichier de site. Le remplacer&#xa0;?</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The site was not saved: %1</source>
        <translation>Le site n&apos;a pas été enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Saved the site&apos;s %1 unit to %2.</source>
        <translation>Le site (%1 appareil) a été enregistré dans %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Saved the site&apos;s %1 units to %2.</source>
        <translation>Les %1 appareils du site ont été enregistrés dans %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>No settings file yet for %1: Read Each to Folder makes it.</source>
        <translation>Pas encore de fichier de réglages pour %1&#xa0;: Lire chacun dans le dossier le crée.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The settings file of %1 could not be written.</source>
        <translation>Le fichier de réglages de %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>%1: %2</source>
        <extracomment>%1 is a settings file, %2 why it could not be read.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+92"/>
        <source>not a settings file</source>
        <translation>pas un fichier de réglages</translation>
    </message>
    <message>
        <location line="-63"/>
        <source>Nothing was checked: %1</source>
        <translation>Rien n&apos;a été contrôlé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Checking %1 unit...</source>
        <translation>Contrôle de %1 appareil...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Checking %1 units...</source>
        <translation>Contrôle de %1 appareils...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 of %2 checked: %3 hold their settings file, %4 differ, %5 could not be read.</source>
        <translation>%1 sur %2 vérifiés&#xa0;: %3 contiennent leur fichier de réglages, %4 diffèrent, %5 n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Stopped before the rest.</source>
        <translation>Arrêté avant la suite.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>When each unit was checked was not kept: %1</source>
        <translation>La date du contrôle de chaque appareil n&apos;a pas été conservée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+14"/>
        <location line="+29"/>
        <source>%1 Nothing was sent to the units.</source>
        <extracomment>%1 says what went wrong, in a sentence of its own.</extracomment>
        <translation>%1 Rien n&apos;a été envoyé aux appareils.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Settings files (*.txt)</source>
        <translation>Fichiers de réglages (*.txt)</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Nothing was sent to the units: %1: %2</source>
        <extracomment>%1 is a settings file, %2 why it could not be read.</extracomment>
        <translation>Rien n&apos;a été envoyé aux appareils&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was sent to the units: %1</source>
        <translation>Rien n&apos;a été envoyé aux appareils&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Applying %1 to %2 unit...</source>
        <extracomment>%1 is the settings file, %2 the number of units.</extracomment>
        <translation>Application de %1 à %2 appareil...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Applying %1 to %2 units...</source>
        <translation>Application de %1 à %2 appareils...</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>What each unit was read back to hold was not kept: %1</source>
        <translation>Ce que chaque appareil contenait à la relecture n&apos;a pas été conservé&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The record was not exported: %1</source>
        <translation>La fiche n&apos;a pas été exportée&#xa0;: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The record was not exported. %1</source>
        <translation>La fiche n&apos;a pas été exportée. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported the record of the site&apos;s %1 unit (%2 pages) to %3.</source>
        <extracomment>%1 is the number of units, %2 of pages, %3 the PDF file.</extracomment>
        <translation>La fiche du site (%1 appareil, %2 pages) a été exportée vers %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exported the record of the site&apos;s %1 units (%2 pages) to %3.</source>
        <translation>La fiche des %1 appareils du site (%2 pages) a été exportée vers %3.</translation>
    </message>
</context>
<context>
    <name>VerifyOutcome</name>
    <message>
        <location filename="../src/transfer/VerifyOutcome.cpp" line="+45"/>
        <source>The unit holds what was written (%1 block checked).</source>
        <translation>L&apos;appareil contient ce qui a été écrit (%1 bloc vérifié).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The unit holds what was written (%1 blocks checked).</source>
        <translation>L&apos;appareil contient ce qui a été écrit (%1 blocs vérifiés).</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: written %2, unit holds %3</source>
        <translation>%1&#xa0;: écrit %2, l&apos;appareil contient %3</translation>
    </message>
</context>
<context>
    <name>WriteConfiguration</name>
    <message>
        <location filename="../src/transfer/WriteConfiguration.cpp" line="+16"/>
        <source>The unit holds only part of the configuration: check the cable and the adapter, then write again.</source>
        <translation>L&apos;appareil ne contient qu&apos;une partie de la configuration&#xa0;: vérifiez le câble et l&apos;adaptateur, puis relancez l&apos;écriture.</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>nothing was sent to the unit</source>
        <translation>rien n&apos;a été envoyé à l&apos;appareil</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the system block</source>
        <translation>le bloc système</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <location filename="../src/app/main.cpp" line="+22"/>
        <source>Configures QOR-9VK and QOR-16VK video multiplexers.</source>
        <translation>Configure les multiplexeurs vidéo QOR-9VK et QOR-16VK.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A settings file to open after the Mode dialog.</source>
        <translation>Un fichier de réglages à ouvrir après la fenêtre Mode.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>qorzul opens one settings file at a time, and %1 were given. Start it with one FILE and open the others with &quot;Open&quot; in the &quot;File&quot; menu.</source>
        <extracomment>%1 is how many files were given. FILE is the name the help gives the argument.</extracomment>
        <translation>qorzul ouvre un seul fichier de réglages à la fois, et %1 ont été donnés. Lancez-le avec un seul FILE et ouvrez les autres avec &quot;Ouvrir&quot; dans le menu &quot;Fichier&quot;.</translation>
    </message>
</context>
<context>
    <name>qorzul::CameraSetupPage</name>
    <message>
        <location filename="../src/pages/CameraSetupPage.cpp" line="+184"/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>qorzul::CameraZonesPage</name>
    <message>
        <location filename="../src/pages/CameraZonesPage.cpp" line="+60"/>
        <source>Arrow keys move the cell; Space marks or clears it</source>
        <translation>Les flèches déplacent la cellule&#xa0;; Espace la marque ou l&apos;efface</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>No camera is chosen on the Camera : Setup page.</source>
        <translation>Aucune caméra n&apos;est choisie sur la page Caméra&#xa0;: Réglages.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Camera %1</source>
        <translation>Caméra %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, as chosen on the Camera : Setup page</source>
        <comment>%1 is the camera, with its title</comment>
        <translation>%1, telle que choisie sur la page Caméra&#xa0;: Réglages</translation>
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
        <translation>%1, ligne %2, colonne %3, marquée</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1, row %2, column %3, clear</source>
        <translation>%1, ligne %2, colonne %3, non marquée</translation>
    </message>
</context>
<context>
    <name>qorzul::CompareCommands</name>
    <message>
        <location filename="../src/app/CompareCommands.cpp" line="+48"/>
        <source>what %1 holds</source>
        <extracomment>%1 is the unit and its port, as &quot;unit 000 over Com1&quot;.</extracomment>
        <translation>ce que contient %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>the factory settings of %1</source>
        <extracomment>%1 is the model, as &quot;QOR-16VK&quot;.</extracomment>
        <translation>les réglages d&apos;usine de %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Factory settings</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
</context>
<context>
    <name>qorzul::CompareWindow</name>
    <message>
        <location filename="../src/app/CompareWindow.cpp" line="+71"/>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>This configuration</source>
        <translation>Cette configuration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The other side</source>
        <translation>L&apos;autre côté</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Take This Value</source>
        <translation>Prendre cette valeur</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+103"/>
        <source>Take All</source>
        <translation>Tout prendre</translation>
    </message>
    <message>
        <location line="-102"/>
        <source>Download &amp;Changes</source>
        <translation>Écrire les &amp;modifications</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Compared with %1.</source>
        <extracomment>%1 is the other side, as &quot;what unit 000 over Com1 holds&quot; or &quot;the factory settings&quot;.</extracomment>
        <translation>Comparé avec %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The other side is %1; this window is laid out for %2.</source>
        <extracomment>%1 and %2 are configurations, as &quot;a QOR-9VK configuration in PAL&quot;.</extracomment>
        <translation>L&apos;autre côté est %1&#xa0;; cette fenêtre est disposée pour %2.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>The steps in brackets differ.</source>
        <translation>Les étapes entre crochets diffèrent.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No setting differs.</source>
        <translation>Aucun réglage ne diffère.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Download Changes would send nothing: the unit holds every block as it is here.</source>
        <translation>Écrire les modifications n&apos;enverrait rien&#xa0;: l&apos;appareil contient chaque bloc tel qu&apos;il est ici.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Download Changes would send %1 block (%2), about %3 s.</source>
        <extracomment>%2 names the blocks, as &quot;camera 3, sequence 2 and system block&quot;; %3 is seconds.</extracomment>
        <translation>Écrire les modifications enverrait %1 bloc (%2), environ %3 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download Changes would send %1 blocks (%2), about %3 s.</source>
        <translation>Écrire les modifications enverrait %1 blocs (%2), environ %3 s.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Take %1</source>
        <extracomment>A step of the undo history; %1 is the setting, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>Prendre %1</translation>
    </message>
</context>
<context>
    <name>qorzul::DisplayPage</name>
    <message>
        <location filename="../src/pages/DisplayPage.cpp" line="+58"/>
        <source>Set Display</source>
        <translation>Réglage de l&apos;affichage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Select Display</source>
        <translation>Choix de l&apos;affichage</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Second</source>
        <translation>Seconde</translation>
    </message>
</context>
<context>
    <name>qorzul::EditorPages</name>
    <message>
        <location filename="../src/app/EditorPages.cpp" line="+47"/>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Sequence</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Digital Display</source>
        <translation>Affichage numérique</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Timers</source>
        <translation>Horaires</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera : Setup</source>
        <translation>Caméra&#xa0;: Réglages</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Camera : Zones</source>
        <translation>Caméra&#xa0;: Zones</translation>
    </message>
</context>
<context>
    <name>qorzul::LanguageMenu</name>
    <message>
        <location filename="../src/app/LanguageMenu.cpp" line="+27"/>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The language you chose takes effect when the program next starts.</source>
        <translation>La langue choisie prendra effet au prochain démarrage du programme.</translation>
    </message>
</context>
<context>
    <name>qorzul::LineTestWindow</name>
    <message>
        <location filename="../src/app/LineTestWindow.cpp" line="+52"/>
        <source>Test the Line</source>
        <translation>Tester la ligne</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Progress of the test</source>
        <translation>Progression du test</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>What the test found</source>
        <translation>Ce que le test a trouvé</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Test &amp;Again</source>
        <translation>&amp;Relancer le test</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copy what the test found, to paste into a message</source>
        <translation>Copier ce que le test a trouvé, pour le coller dans un message</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>%1, unit address %2; the Mode dialog gives QOR-%3, %4.</source>
        <extracomment>%1 is the port, %2 the unit address, %3 the model (&quot;9VK&quot;), %4 the video standard.</extracomment>
        <translation>%1, adresse de l&apos;appareil %2&#xa0;; la fenêtre Mode indique QOR-%3, %4.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1, unit address %2; the Mode dialog gives no model, %3.</source>
        <extracomment>%1 is the port, %2 the unit address, %3 the video standard.</extracomment>
        <translation>%1, adresse de l&apos;appareil %2&#xa0;; la fenêtre Mode n&apos;indique aucun modèle, %3.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Asking the unit...</source>
        <translation>Interrogation de l&apos;appareil...</translation>
    </message>
</context>
<context>
    <name>qorzul::MainWindow</name>
    <message>
        <location filename="../src/app/MainWindow.cpp" line="+88"/>
        <source>%1[*] - QOR Upload/Download</source>
        <translation>%1[*] - QOR Lecture/Écriture</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save &amp;As</source>
        <translation>Enregistrer &amp;sous</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Export PDF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&amp;Communication</source>
        <translation>&amp;Communication</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Remote Keyboard</source>
        <translation>Clavier à &amp;distance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Upload</source>
        <translation>&amp;Lire l&apos;appareil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Download</source>
        <translation>É&amp;crire dans l&apos;appareil</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Quick Read</source>
        <translation>Lecture rapide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Upload and Verify take each reply as soon as it is whole instead of waiting 2.5 s.</source>
        <translation>Lire l&apos;appareil et Vérifier prennent chaque réponse dès qu&apos;elle est complète au lieu d&apos;attendre 2,5 s.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Download &amp;Changes</source>
        <translation>Écrire les &amp;modifications</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Verify</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Verify After Download</source>
        <translation>Vérifier après l&apos;écriture</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read back what Download and Download Changes sent, every time.</source>
        <translation>Relire à chaque fois ce qu&apos;ont envoyé Écrire dans l&apos;appareil et Écrire les modifications.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Units on the &amp;Line...</source>
        <translation>&amp;Appareils sur la ligne...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Test the Line</source>
        <translation>&amp;Tester la ligne</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save Line &amp;Trace...</source>
        <translation>Enregistrer la &amp;trace de la ligne...</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+27"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+27"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Compare with the U&amp;nit</source>
        <translation>Comparer avec l&apos;a&amp;ppareil</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with a F&amp;ile...</source>
        <translation>Comparer avec un &amp;fichier...</translation>
    </message>
    <message>
        <source>Compare with the &amp;Unit</source>
        <translation type="vanished">Comparer avec l&apos;a&amp;ppareil</translation>
    </message>
    <message>
        <source>Compare with a &amp;File...</source>
        <translation type="vanished">Comparer avec un &amp;fichier...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Compare with &amp;Factory Settings</source>
        <translation>Comparer aux réglages d&apos;&amp;usine</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&amp;Undo %1</source>
        <extracomment>%1 is the step undone, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>&amp;Annuler %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <extracomment>%1 is the step done again, as &quot;Camera 3 Title&quot;.</extracomment>
        <translation>&amp;Rétablir %1</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Download</source>
        <translation>Écrire dans l&apos;appareil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you use QOR-16VK</source>
        <translation>Utilisez-vous un QOR-16VK</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Write only what differs from what the unit holds.</source>
        <translation>N&apos;écrire que ce qui diffère de ce que contient l&apos;appareil.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Read back the blocks the last write sent and compare them.</source>
        <translation>Relire les blocs envoyés par la dernière écriture et les comparer.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nothing was written in this run, so there is nothing to verify.</source>
        <translation>Rien n&apos;a été écrit depuis le lancement, il n&apos;y a donc rien à vérifier.</translation>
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
        <translation>qorzul %1 - configuration des multiplexeurs QOR-9VK et QOR-16VK - licence MIT</translation>
    </message>
</context>
<context>
    <name>qorzul::ManualWindow</name>
    <message>
        <location filename="../src/app/ManualWindow.cpp" line="+116"/>
        <source>qorzul Manual</source>
        <translation>Manuel de qorzul</translation>
    </message>
    <message>
        <location line="+125"/>
        <source>Click to see the picture at its full size.</source>
        <translation>Cliquez pour voir l&apos;image en taille réelle.</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>qorzul Manual: %1</source>
        <extracomment>The window of a picture of the manual: %1 is its caption, or its file&apos;s name.</extracomment>
        <translation>Manuel de qorzul&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>qorzul::ModeDialog</name>
    <message>
        <location filename="../src/app/ModeDialog.cpp" line="+64"/>
        <location line="+33"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Please Select Comport</source>
        <translation>Veuillez choisir le port COM</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Com%1 is %2</source>
        <extracomment>%1 is the port&apos;s number, %2 the system&apos;s device, as &quot;Com1 is /dev/ttyS0&quot;.</extracomment>
        <translation>Com%1&#xa0;: %2</translation>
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
        <translation>Rév. 3.38</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rev 3.37</source>
        <translation>Rév. 3.37</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Network Port...</source>
        <translation>Port réseau...</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A unit behind a serial device server (ser2net, or a device server in TCP server mode): asks for its address and connects.</source>
        <translation>Un appareil derrière un serveur de port série (ser2net, ou un serveur de port série en mode serveur TCP)&#xa0;: demande son adresse et s&apos;y connecte.</translation>
    </message>
</context>
<context>
    <name>qorzul::NetworkPortDialog</name>
    <message>
        <location filename="../src/app/NetworkPortDialog.cpp" line="+40"/>
        <source>The program paces every byte 10 ms apart, but a slow or uneven network can bunch bytes before they reach the device server, and the unit may then miss some. Turn on &quot;Verify After Download&quot; (menu Communication) so that every write is read back and checked.</source>
        <translation>Le programme espace chaque octet de 10 ms, mais un réseau lent ou irrégulier peut regrouper des octets avant qu&apos;ils n&apos;atteignent le serveur de port série, et l&apos;appareil risque alors d&apos;en manquer. Activez &quot;Vérifier après l&apos;écriture&quot; (menu Communication) pour que chaque écriture soit relue et vérifiée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Network Port</source>
        <translation>Port réseau</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Raw TCP (line set to 1200 8N1 on the server)</source>
        <translation>TCP brut (ligne réglée à 1200 8N1 sur le serveur)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RFC 2217 (Telnet; the program sets 1200 8N1)</source>
        <translation>RFC 2217 (Telnet&#xa0;; le programme règle 1200 8N1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>devserver.example or 192.168.1.20</source>
        <translation>devserver.example ou 192.168.1.20</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Connection:</source>
        <translation>Connexion&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Host:</source>
        <translation>Hôte&#xa0;:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Port:</source>
        <translation>Port&#xa0;:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Give the device server&apos;s host name or IP address.</source>
        <translation>Indiquez le nom d&apos;hôte ou l&apos;adresse IP du serveur de port série.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Give the TCP port the device server listens on, 1 to %1.</source>
        <translation>Indiquez le port TCP sur lequel écoute le serveur de port série, de 1 à %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The port is a number from 1 to %1, not %2.</source>
        <extracomment>%1 is the highest port, %2 what was typed.</extracomment>
        <translation>Le port est un nombre de 1 à %1, pas %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;%1&quot; is not a host name or an IP address.</source>
        <translation>&quot;%1&quot; n&apos;est ni un nom d&apos;hôte ni une adresse IP.</translation>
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
        <translation>ligne %1, colonne %2</translation>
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
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the recent files</source>
        <extracomment>The list a file that is gone is taken off.</extracomment>
        <translation>les fichiers récents</translation>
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
        <translation>&quot;%1&quot; n&apos;existe plus&#xa0;; il a donc été retiré de %2.</translation>
    </message>
</context>
<context>
    <name>qorzul::RecordCommands</name>
    <message>
        <location filename="../src/app/RecordCommands.cpp" line="+34"/>
        <source>the factory defaults</source>
        <translation>les réglages d&apos;usine</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, with changes not saved</source>
        <extracomment>%1 is where the configuration comes from, as &quot;the file site-a.txt&quot; or &quot;the factory defaults&quot;.</extracomment>
        <translation>%1, avec des modifications non enregistrées</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The record could not be printed on %1.</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>La fiche n&apos;a pas pu être imprimée sur %1.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>PDF Files(*.pdf);;All Files(*.*)</source>
        <translation>Fichiers PDF (*.pdf);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The record was not exported. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>La fiche n&apos;a pas été exportée. %1</translation>
    </message>
</context>
<context>
    <name>qorzul::RemoteKeyboard</name>
    <message>
        <location filename="../src/app/RemoteKeyboard.cpp" line="+22"/>
        <source>Remote Keyboard</source>
        <translation>Clavier à distance</translation>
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
        <translation>Touches caméra</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Camera %1</source>
        <extracomment>%1 is the camera&apos;s number.</extracomment>
        <translation>Caméra %1</translation>
    </message>
</context>
<context>
    <name>qorzul::SequencePage</name>
    <message>
        <location filename="../src/pages/SequencePage.cpp" line="+21"/>
        <source>Sequence No.</source>
        <translation>N° de séquence</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sequence step</source>
        <translation>Étape de séquence</translation>
    </message>
</context>
<context>
    <name>qorzul::SettingsDocument</name>
    <message>
        <location filename="../src/app/SettingsDocument.cpp" line="+49"/>
        <source>Text Files(*.txt);;All Files(*.*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Opened %1</source>
        <translation>%1 ouvert</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 holds %2; the window is laid out for %3.</source>
        <extracomment>%1 is the file, %2 and %3 models, as &quot;QOR-9VK&quot;.</extracomment>
        <translation>%1 contient %2&#xa0;; la fenêtre est disposée pour %3.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>The settings were not saved. %1</source>
        <extracomment>%1 says why, in a sentence or more.</extracomment>
        <translation>Les réglages n&apos;ont pas été enregistrés. %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>factory settings</source>
        <translation>réglages d&apos;usine</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Do you want to save the changes</source>
        <translation>Voulez-vous enregistrer les modifications</translation>
    </message>
</context>
<context>
    <name>qorzul::SpinTextPair</name>
    <message>
        <location filename="../src/pages/SpinTextPair.cpp" line="+136"/>
        <source>Up and Down change the value</source>
        <translation>Les flèches Haut et Bas changent la valeur</translation>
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
        <translation>heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minute</source>
        <translation>minute</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>character %1</source>
        <translation>caractère %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <location line="+152"/>
        <source>Current Time</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>DD:MM:YY</source>
        <comment>the order of the date fields below: day, month, year</comment>
        <translation>JJ:MM:AA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MM:DD:YY</source>
        <comment>the order of the date fields below: month, day, year</comment>
        <translation>MM:JJ:AA</translation>
    </message>
</context>
<context>
    <name>qorzul::TimersPage</name>
    <message>
        <location filename="../src/pages/TimersPage.cpp" line="+99"/>
        <source>Timer No.</source>
        <translation>N° d&apos;horaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Hour</source>
        <translation>Heure</translation>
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
        <translation>environ %1 s restantes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>%1 (Mode dialog: %2)</source>
        <extracomment>%1 is what the unit is, %2 what the Mode dialog is set for: a model or a video standard.</extracomment>
        <translation>%1 (fenêtre Mode&#xa0;: %2)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>This unit is %1; the Mode dialog is set for %2.</source>
        <translation>Cet appareil est %1&#xa0;; la fenêtre Mode est réglée pour %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Units on the Line</source>
        <translation>Appareils sur la ligne</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>First address to scan</source>
        <translation>Première adresse interrogée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Last address to scan</source>
        <translation>Dernière adresse interrogée</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wait for an answer</source>
        <translation>Attente de réponse</translation>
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
        <translation>Le temps laissé à une adresse pour commencer sa réponse&#xa0;; les appareils qui répondent tard demandent jusqu&apos;à 2500 ms.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Scan</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Scan</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Addresses &amp;from</source>
        <translation>Adresses &amp;de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;to</source>
        <extracomment>Between the first and the last address to scan: &quot;Addresses from 000 to 099&quot;.</extracomment>
        <translation>&amp;jusqu&apos;à</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Wait for an answer</source>
        <translation>&amp;Attente de réponse</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Time remaining</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Units found</source>
        <translation>Appareils trouvés</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Video standard</source>
        <translation>Standard vidéo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Answer</source>
        <extracomment>The column of how soon each unit answered the scan.</extracomment>
        <translation>Réponse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last checked</source>
        <translation>Dernier contrôle</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Check the units that Read Each and Write to Each take.</source>
        <translation>Cochez les appareils que Lire chacun et Écrire dans chacun traitent.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What the last job did</source>
        <translation>Ce qu&apos;a fait la dernière tâche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan to find the units on the line.</source>
        <translation>Lancez la recherche pour trouver les appareils sur la ligne.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Use This Unit</source>
        <translation>&amp;Utiliser cet appareil</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use This Unit</source>
        <translation>Utiliser cet appareil</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every later command goes to the unit of the row chosen.</source>
        <translation>Chaque commande suivante ira à l&apos;appareil de la ligne choisie du tableau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Read Each to Folder...</source>
        <translation>&amp;Lire chacun dans le dossier...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Read Each to Folder</source>
        <translation>Lire chacun dans le dossier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Write to &amp;Each</source>
        <translation>Écrire dans c&amp;hacun</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Write to Each</source>
        <translation>Écrire dans chacun</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Write the configuration to each unit checked: only what differs where this run knows what the unit holds, read back when Verify After Download is checked.</source>
        <translation>Écrire la configuration dans chaque appareil coché&#xa0;: seulement ce qui diffère là où cette session sait ce que contient l&apos;appareil, avec relecture si Vérifier après l&apos;écriture est coché.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sto&amp;p</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop after the unit being done now.</source>
        <translation>S&apos;arrêter après l&apos;appareil en cours.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Stopping after the unit being done now...</source>
        <translation>Arrêt après l&apos;appareil en cours...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The first address %1 comes after the last %2; nothing was sent.</source>
        <translation>La première adresse %1 vient après la dernière %2&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Asking %1 addresses, about %2 s (about %3 s more for each unit that answers)...</source>
        <translation>Interrogation de %1 adresses, environ %2 s (environ %3 s de plus par appareil qui répond)...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 unit found at %2 address.</source>
        <translation>Appareil trouvé&#xa0;: %1 (%2 adresse interrogée).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 unit found at %2 addresses.</source>
        <translation>Appareil trouvé&#xa0;: %1 (%2 adresses interrogées).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units found at %2 address.</source>
        <translation>Appareils trouvés&#xa0;: %1 (%2 adresse interrogée).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units found at %2 addresses.</source>
        <translation>Appareils trouvés&#xa0;: %1 (%2 adresses interrogées).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Stopped: %1 of %2 addresses were not asked.</source>
        <translation>Arrêté&#xa0;: %1 adresses sur %2 n&apos;ont pas été interrogées.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Two units may share address %1: give each its own address.</source>
        <extracomment>%1 lists addresses: &quot;004, 017&quot;.</extracomment>
        <translation>Deux appareils partagent peut-être l&apos;adresse %1&#xa0;: donnez à chacun sa propre adresse.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Two units may share addresses %1: give each its own address.</source>
        <translation>Deux appareils partagent peut-être les adresses %1&#xa0;: donnez à chacun sa propre adresse.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The scan ended at %1: something keeps sending on the line.</source>
        <translation>La recherche s&apos;est arrêtée à %1&#xa0;: quelque chose émet sans cesse sur la ligne.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The line is at fault at address %1: see the table.</source>
        <translation>La ligne est en défaut à l&apos;adresse %1&#xa0;: voir le tableau.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The line is at fault at addresses %1: see the table.</source>
        <translation>La ligne est en défaut aux adresses %1&#xa0;: voir le tableau.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 ms, late</source>
        <translation>%1 ms, en retard</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Every command now goes to unit %1: the System page&apos;s address lists show it.</source>
        <translation>Chaque commande va désormais à l&apos;appareil %1&#xa0;: les listes d&apos;adresse de la page Système l&apos;affichent.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Reading %1 unit...</source>
        <translation>Lecture de %1 appareil...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading %1 units...</source>
        <translation>Lecture de %1 appareils...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Writing the configuration to %1 unit...</source>
        <translation>Écriture de la configuration dans %1 appareil...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Writing the configuration to %1 units...</source>
        <translation>Écriture de la configuration dans %1 appareils...</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>A unit confirms nothing it stores: with Verify After Download checked each one is read back.</source>
        <translation>Un appareil ne confirme rien de ce qu&apos;il enregistre&#xa0;: avec Vérifier après l&apos;écriture coché, chacun est relu.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2 units written; %3 already held it.</source>
        <extracomment>%1 of the %2 units took the configuration, %3 held it already.</extracomment>
        <translation>Écriture réussie&#xa0;: %1 sur %2 appareils&#xa0;; déjà à jour&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 of %2 units given it; %3 already held it.</source>
        <translation>Application réussie&#xa0;: %1 sur %2 appareils&#xa0;; déjà à jour&#xa0;: %3.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 of %2 unit read.</source>
        <translation>Lecture réussie&#xa0;: %1 sur %2 appareil.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units read.</source>
        <translation>Lecture réussie&#xa0;: %1 sur %2 appareils.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 of %2 unit written.</source>
        <translation>Écriture réussie&#xa0;: %1 sur %2 appareil.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units written.</source>
        <translation>Écriture réussie&#xa0;: %1 sur %2 appareils.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 of %2 unit given it.</source>
        <extracomment>The settings file was given to %1 of %2 units.</extracomment>
        <translation>Application réussie&#xa0;: %1 sur %2 appareil.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 of %2 units given it.</source>
        <translation>Application réussie&#xa0;: %1 sur %2 appareils.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The unit already held this configuration; nothing was sent.</source>
        <translation>L&apos;appareil contenait déjà cette configuration&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 units already held this configuration; nothing was sent.</source>
        <translation>%1 appareils contenaient déjà cette configuration&#xa0;; rien n&apos;a été envoyé.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>One failed: see its result.</source>
        <translation>Un appareil en échec&#xa0;: voir son résultat.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 failed: see its result.</source>
        <translation>%1 appareils en échec&#xa0;: voir leur résultat.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Stopped: one unit was not done.</source>
        <translation>Arrêté&#xa0;: un appareil n&apos;a pas été traité.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stopped: %1 units were not done.</source>
        <translation>Arrêté&#xa0;: %1 appareils n&apos;ont pas été traités.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>in progress...</source>
        <translation>en cours...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>not done: the job was stopped before this unit</source>
        <translation>non traité&#xa0;: la tâche a été arrêtée avant cet appareil</translation>
    </message>
</context>
</TS>
