<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>About</name>
    <message>
        <source>Relaymo Manager - About</source>
        <translation>Relaymo Manager - Info</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Neuer Partner</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Bitte überprüfen Sie Ihre Angaben.</translation>
    </message>
</context>
<context>
    <name>AddPartnerFormClass</name>
    <message>
        <source>AddPartnerForm</source>
        <translation>AddPartnerForm</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;Partner-ID:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Unbekannt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Select Relaymo Directory</source>
        <translation>Relaymo-Verzeichnis auswählen</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Schreibgeschützt)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Betriebssystem</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Freies Feld 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Freies Feld 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>Der Stundensatz &quot;%1&quot; in den Einstellungen kann im Zahlenformat dieses Systems nicht als Zahl gelesen werden, daher werden Verbindungen mit 0 berechnet. Bitte geben Sie den Stundensatz unter Extras &gt; Optionen erneut ein; ein geänderter Stundensatz berechnet alle gespeicherten Verbindungen neu.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>Die Datenbank hat diese Zeilen des Verbindungsprotokolls abgelehnt; sie wurden nicht importiert:

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Bitte geben Sie alle Daten ein, die für die Verbindung zur Datenbank nötig sind.
Lassen Sie keine Felder leer!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Datenbankaktualisierung</translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation>Microsoft SQL Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
</context>
<context>
    <name>DesktopHandOff</name>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>No program could open the link &quot;%1&quot;.</source>
        <translation>Kein Programm konnte den Link &quot;%1&quot; öffnen.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>Auf dem Desktop ist kein Programm dafür eingerichtet, etwa ein Webbrowser oder ein E-Mail-Programm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>&quot;%1&quot; konnte nicht geöffnet werden: Der Pfad existiert nicht.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Kein Programm konnte &quot;%1&quot; öffnen.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>Auf dem Desktop ist kein Programm zum Anzeigen von Ordnern eingerichtet. Sie können den Ordner &quot;%1&quot; selbst öffnen.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>Auf dem Desktop ist kein Programm dafür eingerichtet. Sie können es selbst aus dem Ordner &quot;%1&quot; öffnen.</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Manager exportieren</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>dem Arbeitsverzeichnis</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>dem Profilordner</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>dem Ordner des laufenden Relaymo Manager</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>dem Ordner der verwendeten Datenbank</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>Das Administratorpasswort darf nur Zeichen des Latin-1-Zeichensatzes enthalten. Bitte wählen Sie ein anderes Passwort.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>Relaymo Manager kann nicht in diesen Ordner exportiert werden: Er stimmt mit %1 überein, enthält diesen Ordner oder liegt darin, und der Export würde verwendete Dateien überschreiben.

Bitte wählen Sie ein anderes Ziel.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Sie haben den Export mit Lese- und Schreibzugriff gewählt (nicht schreibgeschützt).

Bitte beachten Sie, dass Änderungen an der exportierten Datenbank nicht wieder importiert werden können!</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Export nicht erfolgreich!</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>Relaymo Manager wurde erfolgreich exportiert!

Kopieren Sie Relaymo Portable an den folgenden Ort, um es mit Ihrem exportierten Relaymo Manager Portable zu verwenden:
%1</translation>
    </message>
</context>
<context>
    <name>ExportManagerFormClass</name>
    <message>
        <source>ExportManagerForm</source>
        <translation>ExportManagerForm</translation>
    </message>
    <message>
        <source>Export Relaymo Manager</source>
        <translation>Relaymo Manager exportieren</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Schreibgeschützt exportieren</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratorpasswort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Verbindungen importieren</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Verbindungsdatei auswählen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Verbindungsdatei öffnen</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Verbindungsdatei (connections.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>Die Verbindungen konnten nicht importiert werden; es wurde nichts geändert. Die Ursache steht in der Protokolldatei.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Keine neuen Verbindungen importiert.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> Verbindungen erfolgreich importiert.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>Die Datei konnte nicht gelesen werden; es wurden keine Verbindungen importiert.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>Die Verbindungen konnten nicht importiert werden: %1. Es wurde nichts geändert.</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsFormClass</name>
    <message>
        <source>ImportConnectionsForm</source>
        <translation>ImportConnectionsForm</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Verbindungsdatei auswählen</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Anmeldung fehlgeschlagen! Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>Das Passwort konnte nicht geprüft werden: %1.</translation>
    </message>
</context>
<context>
    <name>LoginFormClass</name>
    <message>
        <source>LoginForm</source>
        <translation>LoginForm</translation>
    </message>
    <message>
        <source>Please login with your adminstrative password</source>
        <translation>Bitte melden Sie sich mit Ihrem Administratorpasswort an</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Favoriten verwalten</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Möchten Sie diesen Eintrag wirklich entfernen?</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesFormClass</name>
    <message>
        <source>ManageFavoritesForm</source>
        <translation>ManageFavoritesForm</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - diese Funktion ist in Relaymo Manager Portable nicht verfügbar</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Hinweis zum Pfad der Sitzungsaufzeichnungen</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>Der Ordner für Relaymo-Sitzungsaufzeichnungen wurde nicht gefunden. Bitte geben Sie den Pfad manuell ein.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>Es ist kein Administratorpasswort gespeichert. Bitte legen Sie das Passwort fest, bevor Sie Relaymo Manager damit schützen.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>Die Datenbankdatei kann an diesem Ort nicht erstellt oder geöffnet werden:
%1
Bitte wählen Sie einen vorhandenen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>Der Protokollordner existiert nicht:
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>Die Änderungen konnten nicht gespeichert werden, da sich Relaymo Manager im schreibgeschützten Modus befindet</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Datenbankdatei öffnen</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Datenbankdatei (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Protokollordner öffnen</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Bitte geben Sie unten die Angaben zu Ihrer vorhandenen Datenbank ein.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Bitte geben Sie unten die Angaben für die neue Datenbank ein.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - ist keine gültige Datenbank</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Verbindungstest</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Verbindungstest fehlgeschlagen!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Bitte beachten Sie, dass in Microsoft SQL Server einige wichtige Einstellungen erforderlich sind, wenn Sie Microsoft SQL Server als Datenbanksystem für Relaymo Manager verwenden möchten.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Weitere Informationen anzeigen</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Fehlermeldung:</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Erstellen der Datenbank fehlgeschlagen!</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>Die Protokolldatei kann in diesem Ordner nicht geschrieben werden:
%1
Bitte wählen Sie einen Ordner, in den Sie schreiben dürfen.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden:
%1
Die Optionen wurden nicht gespeichert und es wurde kein Preis neu berechnet. Bitte prüfen Sie den freien Speicherplatz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>Der Stundensatz, die Namen der freien Felder und der Kennwortschutz werden in der Datenbank gespeichert, die sie nicht speichern konnte: Sie wurden nicht geändert. Die übrigen Optionen wurden gespeichert. Bitte sehen Sie in der Protokolldatei nach.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>Der SQL-Server-Treiber kann eine schließende geschweifte Klammer mit folgendem Semikolon (&quot;};&quot;) nicht weitergeben.
Bitte ändern Sie das Feld &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>Der SQL-Server-Treiber kann eine schließende geschweifte Klammer mit folgendem Semikolon (&quot;};&quot;) nicht weitergeben.
Bitte ändern Sie das Feld &quot;%1&quot; der SQL-Server-Anmeldung mit Administratorrechten.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>Die Datenbank &quot;%1&quot; und ihre Anmeldung &quot;%2&quot; wurden auf dem Server &quot;%3&quot; angelegt und bestehen dort jetzt, aber die Einstellungsdatei kann nicht geschrieben werden:
%4
Die Optionen wurden nicht gespeichert und kein Preis wurde neu berechnet. Die neue Datenbank wird jetzt unter &quot;Vorhandene Relaymo Manager-Datenbank verwenden&quot; angezeigt: Sobald die Einstellungsdatei geschrieben werden kann (bitte prüfen Sie den freien Speicherplatz), klicken Sie auf OK, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Die Optionen konnten nicht vollständig gelesen werden: %1. Was nicht gelesen werden konnte, ist entsprechend gekennzeichnet und wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>Die Optionen wurden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>Die Währung wurde nicht gelöscht: %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>Die Währung &quot;%1&quot; wurde nicht hinzugefügt: Die Datenbank speichert Währungen im Zeichensatz Windows-1252, der %2 nicht enthält. Bitte schreiben Sie die Währung ohne diese Zeichen.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>Das Passwort wurde nicht festgelegt: %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (Lesen fehlgeschlagen)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>Der Stundensatz, die Namen der freien Felder und der Kennwortschutz werden in der Datenbank gespeichert, die sie nicht speichern konnte: %1. Sie wurden nicht geändert; die übrigen Optionen wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Standardeigenschaften</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Stundensatz:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Währung löschen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Verbindungen zusammenführen bei Unterbrechung kürzer als:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Minimale Verbindungsdauer:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Sitzungsaufzeichnungen</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Pfad aus Relaymo verwenden</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Ordner für Aufzeichnungen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Datenbanksystem</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Gemeinsame Datenbankdatei</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Warnung: Das Speichern der Datenbankdatei auf einem Netzlaufwerk kann die Datenbank beschädigen und wird nicht empfohlen!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Da&amp;tei:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Wichtige Informationen zur Verwendung von Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Vorhandene Relaymo Manager-Datenbank verwenden</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Neue Relaymo Manager-Datenbank erstellen</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Bitte geben Sie unten die Angaben zu Ihrer vorhandenen Datenbank ein.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Beispiel: Servername\Instanzname</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Datenbank:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Bitte geben Sie eine SQL-Server-Anmeldung mit Administratorrechten ein, um eine neue Datenbank zu erstellen.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Daten aus der aktuellen Datenbank übernehmen:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Freie Felder</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Benennen Sie unten Ihre freien Felder</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Feld 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Feld 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Feld 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Feld 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Feld 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Feld 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Feld 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Feld 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Relaymo Manager mit Passwort schützen</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Passwort festlegen...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Protokollierung aktivieren</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Protokollpfad</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Die Relaymo-ID kann nicht in %1 geändert werden, da in der Datenbank bereits ein gelöschter Partner mit dieser ID vorhanden ist.

Möchten Sie den gelöschten Partner wiederherstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>Der Partner
%1
konnte nicht wiederhergestellt werden. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Der Partner
%1
wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>Die Partner-ID %1 konnte nicht geprüft werden: %2.</translation>
    </message>
</context>
<context>
    <name>OptionsPartnerClass</name>
    <message>
        <source>OptionsPartner</source>
        <translation>OptionsPartner</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>bereits vergeben!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindungsart:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Freies Feld 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Freies Feld 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Freies Feld 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Freies Feld 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Freies Feld 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Freies Feld 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Freies Feld 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Freies Feld 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notiz e&amp;infügen</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>until</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Beginn</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Zum Bearbeiten doppelklicken</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Aktuelle Woche</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Aktueller Monat</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Aktuelles Jahr</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Bitte überprüfen Sie Ihre Eingabe.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>Der Partner konnte nicht gespeichert werden; möglicherweise hat ein anderer Partner dieselbe Partner-ID. Ihre Änderungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>Ältere Remotedesktop-Clients ignorieren das hier angegebene Passwort und die Domäne, und einige erweiterte Einstellungen wirken bei manchen Client-Versionen nicht.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Benutzer: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>Die neuen Preise konnten nicht gespeichert werden. Es wurde kein Preis geändert; die Zeilen zeigen die gespeicherten Preise.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Neuberechnung erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>Der Kommentar konnte nicht gespeichert werden: Die Verbindung wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>Der temporäre Ordner &quot;%1&quot; existiert nicht.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Die Datei existiert nicht mehr.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>Es handelt sich nicht um eine Aufzeichnungsdatei.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Hier doppelklicken, um die Datei abzuspielen</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Verbindung löschen</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Aufzeichnung vom </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>Die Liste der Verbindungen hat sich geändert, seit das Menü geöffnet wurde. Es wurde nichts getan.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>Die Aufzeichnung existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>Der Ordner der Aufzeichnung existiert nicht mehr.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>Die Aufzeichnung konnte nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>Die Liste der Verbindungen hat sich geändert, seit das Menü geöffnet wurde. Es wurde nichts gelöscht.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>Der Partner konnte nicht gespeichert werden: %1. Ihre Änderungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>Die Partnergruppe konnte nicht gespeichert werden: %1. Ihre Änderungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>Die Datenbank wird von einem anderen Benutzer verwendet; versuchen Sie es erneut. Ihre Änderungen wurden beibehalten.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>Diese Aufzeichnungsdateien konnten nicht entfernt werden:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>Die Verbindungen konnten nicht in &quot;%1&quot; gespeichert werden.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>Die zu druckende Seite konnte nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>%n Verbindung konnte nicht gelöscht werden.</numerusform>
            <numerusform>%n Verbindungen konnten nicht gelöscht werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>Der Kommentar konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>Möchten Sie die zu dieser Sitzung gehörenden .rys-Dateien ebenfalls entfernen?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Möchten Sie die Datei %1 wirklich von Ihrem System entfernen?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>%n Verbindung konnte nicht gelöscht werden: %1.</numerusform>
            <numerusform>%n Verbindungen konnten nicht gelöscht werden: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>Die Partner-ID %1 ist bereits einem anderen Partner zugewiesen. Ihre Änderungen wurden beibehalten.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>%n Verbindung wurde gelöscht.</numerusform>
            <numerusform>%n Verbindungen wurden gelöscht.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>die Datenbank wird von einem anderen Benutzer verwendet</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>Die Verbindungen konnten nicht gelesen werden: %1. Sie werden erneut gelesen, sobald es möglich ist.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>Die Liste der Verbindungen konnte nicht gelesen werden; sie wird weder exportiert noch gedruckt.</translation>
    </message>
</context>
<context>
    <name>OptionsTabClass</name>
    <message>
        <source>OptionsTab</source>
        <translation>OptionsTab</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppieren nach:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>von</translation>
    </message>
    <message>
        <source>until</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Neu berechnen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Remotedesktop</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>RDP für die Verbindung zu diesem Benutzer verwenden</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domäne:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Mit der Konsolensitzung verbinden</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Erweiterte Einstellungen...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Standardwerte laden</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notiz e&amp;infügen</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the expected directory!
Please copy Relaymo Portable to the following directory to make full use of Relaymo Manager Portable:

%1

Relaymo Manager will use a locally installed Relaymo if available.</source>
        <translation>Sie verwenden Relaymo Manager Portable, aber Relaymo Portable wurde im erwarteten Verzeichnis nicht gefunden!
Bitte kopieren Sie Relaymo Portable in das folgende Verzeichnis, um Relaymo Manager Portable voll nutzen zu können:

%1

Relaymo Manager verwendet ein lokal installiertes Relaymo, falls vorhanden.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Datenbankfehler</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen. Bitte überprüfen Sie Ihre Konfiguration. Fehlermeldung: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Mit Datenbank verbunden: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Die Datenbankprüfung ist fehlgeschlagen. Bitte überprüfen Sie Ihre Konfiguration.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Fehler beim Zugriff auf die Datenbank. Fehlermeldung: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Datenbank erstellen: Erfolgreich</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Die Datenbank wurde erfolgreich erstellt!</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Ungültige Datenbankversion: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Die Datenbank muss auf die neue Version von Relaymo Manager aktualisiert werden.
Bitte geben Sie einen Benutzernamen und ein Passwort ein, die die Datenbank ändern dürfen.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Datenbank aktualisieren</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>Ihre Datenbank muss aktualisiert werden.
Wenn Sie die Datenbank mit anderen Benutzern teilen, stellen Sie sicher, dass diese dieselbe Version von Relaymo Manager verwenden.

Klicken Sie auf OK, um fortzufahren.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Die aktuelle Gruppe wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Dieser Partner wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Dieser Partner wurde geändert. Möchten Sie diese Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Diese Partnergruppe wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Diese Partnergruppe wurde geändert. Möchten Sie diese Änderungen überschreiben?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Bitte geben Sie alle Daten ein, die für die Verbindung zum Server und zum Erstellen der Datenbank nötig sind.
Lassen Sie keine Felder leer!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Verbindungstest erfolgreich!</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>Die Protokolldatei kann nicht geschrieben werden:
%1
Relaymo Manager führt kein Protokoll, bis in den Optionen ein anderer Protokollordner gewählt wird.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Die Datenbankdatei &apos;%1&apos; ist leer.

Die neueste Sicherung daneben ist &apos;%2&apos;. Legen Sie eine Kopie davon an die Stelle der Datenbankdatei und starten Sie Relaymo Manager erneut.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>Die Datenbankdatei &apos;%1&apos; ist beschädigt: %2

Relaymo Manager zeigt möglicherweise nicht alle ihre Daten an, und Änderungen können verloren gehen. Beenden Sie Relaymo Manager und legen Sie eine Sicherung an die Stelle der Datei. Sicherungen daneben:
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Die Datenbank &quot;%1&quot; konnte nicht vom Server entfernt werden und ist dort möglicherweise noch vorhanden.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Die Anmeldung &quot;%1&quot; konnte nicht vom Server entfernt werden und ist dort möglicherweise noch vorhanden.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>Die Datenbankdatei &apos;%1&apos; fehlt: Ein Export in diesen Ordner wurde abgebrochen und hat &apos;%2&apos; daneben hinterlassen.

Benennen Sie &apos;%2&apos; in &apos;%3&apos; um und starten Sie Relaymo Manager erneut.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Die Datenbankdatei &apos;%1&apos; enthält keine Tabelle von Relaymo Manager.

Die neueste Sicherung daneben ist &apos;%2&apos;. Legen Sie eine Kopie davon an die Stelle der Datenbankdatei und starten Sie Relaymo Manager erneut.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>Server, Datenbank, Anmeldung oder Passwort enthalten &quot;};&quot;, was der ODBC-Treiber nicht unverändert weitergeben kann.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>Die Verbindung zum Server brach bei diesem Schritt ab: %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Dieser Schritt ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>Was dieser Versuch auf dem Server angelegt hatte, wurde wieder entfernt.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Alles andere, was dieser Versuch auf dem Server angelegt hatte, wurde wieder entfernt.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Dieser Versuch hat auf dem Server nichts angelegt.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Die Datenbank konnte nicht angelegt werden. Interner Fehler. Bitte wenden Sie sich an den Support.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>Es konnte keine Verbindung zur master-Datenbank des Servers hergestellt werden.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>Prüfen, ob die Datenbank &quot;%1&quot; und die Anmeldung &quot;%2&quot; bereits existieren</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>Anlegen der Datenbank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>Anlegen der Anmeldung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>Wechseln zur Datenbank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>Gewähren des Zugriffs auf die Datenbank &quot;%2&quot; für die Anmeldung &quot;%1&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>Festlegen der Anmeldung &quot;%1&quot; als Besitzer der Datenbank &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>Anlegen der Tabellen der Datenbank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>Kopieren der aktuellen Daten in die Datenbank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>die Datenbank wird von einem anderen Benutzer verwendet; versuchen Sie es erneut</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>die Datenbank hat die Änderung abgelehnt</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>Festschreiben der neuen Datenbank &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>die Verbindung zur Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>die Verbindung zur Datenbank wurde unterbrochen</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>Die Datenbank &apos;%1&apos; wird von einem anderen Benutzer verwendet und kann jetzt nicht gelesen werden.

Versuchen Sie es erneut, wenn der andere Benutzer fertig ist, oder beenden Sie Relaymo Manager und starten Sie es später.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>die Datenbank konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>Beginnen der Transaktion</translation>
    </message>
</context>
<context>
    <name>RDPSettings</name>
    <message>
        <source>640 x 480</source>
        <translation>640 x 480</translation>
    </message>
    <message>
        <source>800 x 600</source>
        <translation>800 x 600</translation>
    </message>
    <message>
        <source>1024 x 768</source>
        <translation>1024 x 768</translation>
    </message>
    <message>
        <source>1152 x 864</source>
        <translation>1152 x 864</translation>
    </message>
    <message>
        <source>1280 x 1024</source>
        <translation>1280 x 1024</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 Farben (8 Bit)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>High Color (15 Bit)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>High Color (16 Bit)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>True Color (24 Bit)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Höchste Qualität (32 Bit)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Auf diesem Computer wiedergeben</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Auf dem Remotecomputer belassen</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Nicht wiedergeben</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Auf dem lokalen Computer</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Auf dem Remotecomputer</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Nur im Vollbildmodus</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 KBit/s)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 KBit/s)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Breitband (128 KBit/s - 1,5 MBit/s)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 MBit/s oder höher)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Immer verbinden, auch wenn die Authentifizierung fehlschlägt</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Nicht verbinden, wenn die Authentifizierung fehlschlägt</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Warnung anzeigen, wenn die Authentifizierung fehlschlägt</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Kein TS-Gateway verwenden</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>TS-Gateway-Einstellungen automatisch ermitteln</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Manuell konfigurieren</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Passwort verwenden (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Später auswählen</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>RDP-Einstellungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Remotedesktopgröße</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Wählen Sie die Größe Ihres Remotedesktops. Ziehen Sie den Schieberegler ganz nach rechts, um den Vollbildmodus zu verwenden.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Hinweis: Einstellungen auf dem Remotecomputer können diese Einstellung überschreiben.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Clientfenster</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>Die Position bezieht sich auf die linke obere Ecke Ihres Hauptbildschirms. Verwenden Sie negative Werte oder Werte größer als Ihr Bildschirm, um andere Bildschirme anzusprechen.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Verbindungsleiste im Vollbildmodus anzeigen</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Fenstergröße von der Desktopgröße ableiten.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Im Vollbildmodus starten</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Skalierung aktivieren (Desktop an Fenster anpassen statt Bildlaufleisten zu verwenden)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Lokale Ressourcen</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Audiowiedergabe des Remotecomputers</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Windows-Tastenkombinationen anwenden (zum Beispiel ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Lokale Geräte</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Wählen Sie die Geräte und Ressourcen, die Sie in Ihrer Remotesitzung verwenden möchten:</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Laufwerke ( &apos;*&apos; für alle, oder Liste wie &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle Anschlüsse</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Plug &amp;&amp; Play-Geräte  ( &apos;*&apos; für alle, oder Liste)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>PoS-Geräte</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Folgendes Programm beim Verbinden starten</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Programmpfad und Dateiname:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>In folgendem Ordner starten:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Benutzererfahrung</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Wählen Sie Ihre Verbindungsgeschwindigkeit, um die Leistung zu optimieren.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Folgendes zulassen:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Desktophintergrund</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Fensterinhalt beim Ziehen anzeigen</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Menü- und Fensteranimation</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Bitmapzwischenspeicherung</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Schriftglättung</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Desktopgestaltung (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Verbindung bei Abbruch wiederherstellen</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Serverauthentifizierung</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>Die Authentifizierung stellt sicher, dass Sie eine Verbindung mit dem richtigen Remotecomputer herstellen.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Authentifizierungsoptionen:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>Für die Authentifizierung müssen Sie möglicherweise auf der Registerkarte &quot;Allgemein&quot; einen vollständigen Computernamen eingeben.

Beispiel: pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Von überall verbinden</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Konfigurieren Sie die Gatewayserver-Optionen für Terminaldienste, um Verbindungen zu Remotecomputern hinter Firewalls herzustellen.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Authentifizierungsmethode</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>TS-Gatewayserver für lokale Adressen nicht verwenden</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Verbindungsimport...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Neuer Partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Es gibt bereits einen Partner mit dieser ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Relaymo Fernsteuerung&amp;body=Hallo,
bitte laden Sie die folgende Software herunter, um das Fernsteuerungsprogramm Relaymo zu starten: https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Dieser Partner wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Diese Partnergruppe wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: Ein anderer Partner hat bereits die Relaymo-ID %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Die aktuelle Gruppe wurde von einem anderen Benutzer gelöscht.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>Ein anderer Benutzer hat die Zielgruppe unter eine Gruppe verschoben, die Sie gerade verschieben.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Möchten Sie diese(n) Partner wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Möchten Sie diese Gruppe(n) wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Möchten Sie wirklich alle Gruppen und Partner löschen?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Favoriten verwalten...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>Relaymo konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>Das Programm &quot;%1&quot; fehlt oder kann nicht ausgeführt werden: %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Alle Partner</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Unbekannte Partner</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Alle Partner - gefiltert</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Bitte starten Sie Relaymo Manager neu, damit die Änderungen wirksam werden</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Partner filtern</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Lassen Sie das Fenster geöffnet, um die Änderungen später zu speichern, oder verwerfen Sie sie und schließen Sie es.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Fenster geöffnet lassen</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Änderungen verwerfen und schließen</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>Der Partner konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>Die Partnerliste konnte nicht gelesen werden: %1. Sie wird erneut gelesen, sobald es möglich ist.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>Es wurde nichts gelöscht: %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Die Auswahl konnte nicht vollständig gelesen werden: %1. Was nicht gelesen werden konnte, ist entsprechend gekennzeichnet und wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>Die Änderung konnte nicht gespeichert werden: %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>Die Favoriten konnten nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>Die Verbindungsdaten des Partners konnten nicht gelesen werden: %1. Relaymo wurde nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>RYManagerClass</name>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>QToolButton#newToolbarButton, QToolButton#inviteToolbarButton, QToolButton#connectToolbarButton {
  background-color: transparent;
  border: 1px solid transparent;
  color: #6c6c6c;
}
QToolButton#newToolbarButton:hover, QToolButton#inviteToolbarButton:hover, QToolButton#connectToolbarButton:hover {
  background-color: #f5f5f5;
  border: 1px solid transparent;
  border-radius: 3px;
}
QToolButton#newToolbarButton:disabled, QToolButton#inviteToolbarButton:disabled, QToolButton#connectToolbarButton:disabled {
  color: gray;
}
QToolButton#newToolbarButton:disabled:hover, QToolButton#inviteToolbarButton:disabled:hover, QToolButton#connectToolbarButton:disabled:hover {
  background-color: transparent;
  border: 1px solid transparent;
  color: #6c6c6c;
}
QToolButton#newToolbarButton::menu-arrow, QToolButton#newToolbarButton::down-arrow {
  background: none;
}</source>
        <translation>QToolButton#newToolbarButton, QToolButton#inviteToolbarButton, QToolButton#connectToolbarButton {
  background-color: transparent;
  border: 1px solid transparent;
  color: #6c6c6c;
}
QToolButton#newToolbarButton:hover, QToolButton#inviteToolbarButton:hover, QToolButton#connectToolbarButton:hover {
  background-color: #f5f5f5;
  border: 1px solid transparent;
  border-radius: 3px;
}
QToolButton#newToolbarButton:disabled, QToolButton#inviteToolbarButton:disabled, QToolButton#connectToolbarButton:disabled {
  color: gray;
}
QToolButton#newToolbarButton:disabled:hover, QToolButton#inviteToolbarButton:disabled:hover, QToolButton#connectToolbarButton:disabled:hover {
  background-color: transparent;
  border: 1px solid transparent;
  color: #6c6c6c;
}
QToolButton#newToolbarButton::menu-arrow, QToolButton#newToolbarButton::down-arrow {
  background: none;
}</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Sortierung von Gruppen und Partnern</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>QStatusBar#statusBar{background-image:url(:/RYManager/Resources/bg-footer.png);background-repeat: repeat-x;}</source>
        <translation>QStatusBar#statusBar{background-image:url(:/RYManager/Resources/bg-footer.png);background-repeat: repeat-x;}</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Neue Gruppe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Neuer Partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Partner verbinden</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Partner einladen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Aufsteigend sortieren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Absteigend sortieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Manager Portable exportieren...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindungen importieren...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Website</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Info...</translation>
    </message>
    <message>
        <source>About Relaymo Manager</source>
        <translation>Über Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Fernsteuerung</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Dateiübertragung</translation>
    </message>
    <message>
        <source>VPN</source>
        <translation>VPN</translation>
    </message>
</context>
<context>
    <name>RelaymoNotInstalled</name>
    <message>
        <source>Not installed</source>
        <translation>Nicht installiert</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Ihr Relaymo ist entweder zu alt oder nicht installiert. Bitte besuchen Sie unsere Website und laden Sie eine aktuelle Version herunter.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Relaymo jetzt herunterladen&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>RelaymoNotInstalledClass</name>
    <message>
        <source>RelaymoNotInstalled</source>
        <translation>RelaymoNotInstalled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Automatische Qualitätsauswahl</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Qualität optimieren</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Geschwindigkeit optimieren</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Benutzerdefinierte Einstellungen</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Administratorpasswort festlegen</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>Das Passwort darf nur Zeichen des Latin-1-Zeichensatzes enthalten (westeuropäische Buchstaben, Ziffern und Zeichen). Bitte wählen Sie ein anderes Passwort.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>Das Administratorpasswort konnte nicht gespeichert werden: %1.</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdFormClass</name>
    <message>
        <source>SetAdminPwdForm</source>
        <translation>SetAdminPwdForm</translation>
    </message>
    <message>
        <source>Set admin password</source>
        <translation>Administratorpasswort festlegen</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratorpasswort:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Falsch!</translation>
    </message>
    <message>
        <source>color:red;</source>
        <translation>color:red;</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>WarningBoxClass</name>
    <message>
        <source>WarningBox</source>
        <translation>WarningBox</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>UserInformation</source>
        <translation>Benutzerinformation</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Überschrift</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
