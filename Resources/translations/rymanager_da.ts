<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>About</name>
    <message>
        <source>Relaymo Manager - About</source>
        <translation>Relaymo Manager - Om</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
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
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Ny partner</translation>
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
        <translation>Ukendt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Kontrollér venligst dine oplysninger.</translation>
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
        <translation>&amp;Navn:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;Partner-ID:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Ukendt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Select Relaymo Directory</source>
        <translation>Vælg Relaymo-mappe</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Skrivebeskyttet)</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Styresystem</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Frit felt 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Frit felt 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>Timeprisen &quot;%1&quot; i indstillingerne kan ikke læses som et tal i dette systems talformat, så forbindelserne prissættes til 0. Angiv venligst timeprisen igen under Funktioner &gt; Indstillinger; en ændret timepris genberegner prisen på alle gemte forbindelser.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>Databasen afviste disse linjer i forbindelsesloggen; de blev ikke importeret:

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Forkert indtastning</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Indtast venligst alle de oplysninger, der er nødvendige for at oprette forbindelse til databasen.
Lad ingen felter være tomme!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Databaseopdatering</translation>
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
        <translation>Database</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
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
        <translation>Intet program kunne åbne linket &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>Skrivebordet har intet program til at åbne det, f.eks. en webbrowser eller et mailprogram.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>&quot;%1&quot; kunne ikke åbnes: stien findes ikke.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Intet program kunne åbne &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>Skrivebordet har intet program til at vise mapper. Du kan selv åbne mappen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>Skrivebordet har intet program til at åbne det. Du kan selv åbne det fra mappen &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Eksportér Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Åbn destinationsmappe</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>arbejdsmappen</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>profilmappen</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>mappen med det kørende Relaymo Manager</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>mappen med den anvendte database</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>Administratoradgangskoden må kun indeholde tegn fra tegnsættet Latin-1. Vælg venligst en anden adgangskode.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>Relaymo Manager kan ikke eksporteres til denne mappe: mappen er identisk med %1, indeholder den eller ligger i den, og eksporten ville overskrive filer, der er i brug.

Vælg venligst en anden destination.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér venligst din indtastning.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Du har valgt at eksportere med læse- og skriveadgang (ikke skrivebeskyttet).

Bemærk, at ændringer i den eksporterede database ikke kan importeres tilbage!</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Eksporten mislykkedes!</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>Relaymo Manager blev eksporteret!

Kopiér Relaymo Portable til følgende placering for at bruge det sammen med dit eksporterede Relaymo Manager Portable:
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
        <translation>Eksportér Relaymo Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Eksportér skrivebeskyttet</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratoradgangskode:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Forkert!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importér forbindelser</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Vælg forbindelsesfil</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gennemse...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Åbn forbindelsesfil</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Forbindelsesfil (connections.txt);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér venligst din indtastning.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>Forbindelserne kunne ikke importeres; intet blev ændret. Årsagen står i logfilen.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Ingen nye forbindelser importeret.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> forbindelser blev importeret.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>Filen kunne ikke læses; ingen forbindelser blev importeret.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>Forbindelserne kunne ikke importeres: %1. Intet blev ændret.</translation>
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
        <translation>Vælg forbindelsesfil</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Log ind</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Login mislykkedes! Prøv venligst igen.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>Adgangskoden kunne ikke kontrolleres: %1.</translation>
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
        <translation>Log venligst ind med din administratoradgangskode</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Administrer favoritter</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Vil du virkelig fjerne dette element?</translation>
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
        <translation>&amp;Fjern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Indstillinger</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - denne funktion er ikke tilgængelig i Relaymo Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Oplysninger om stien til sessionsoptagelser</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>Mappen til Relaymo-sessionsoptagelser blev ikke fundet. Indtast venligst stien manuelt.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>Der er ikke gemt nogen administratoradgangskode. Angiv venligst adgangskoden, før du beskytter Relaymo Manager med den.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>Databasefilen kan ikke oprettes eller åbnes på denne placering:
%1
Vælg venligst en eksisterende mappe, som du har skriveadgang til.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>Logmappen findes ikke:
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>Ændringerne kunne ikke gemmes, fordi Relaymo Manager er i skrivebeskyttet tilstand</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér venligst din indtastning.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Åbn databasefil</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Databasefil (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Åbn logmappe</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Indtast venligst oplysningerne om din eksisterende database nedenfor.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Indtast venligst oplysningerne om den nye database nedenfor.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - er ikke en gyldig database</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Forbindelsestest</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Forbindelsestesten mislykkedes!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Bemærk, at visse vigtige indstillinger er påkrævet i Microsoft SQL Server, hvis du vil bruge Microsoft SQL Server som databasesystem til Relaymo Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Vis flere oplysninger</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Fejlmeddelelse:</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Oprettelsen af databasen mislykkedes!</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>Logfilen kan ikke skrives i denne mappe:
%1
Vælg venligst en mappe, som du har skriveadgang til.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>Indstillingsfilen kan ikke skrives:
%1
Indstillingerne blev ikke gemt, og ingen priser blev genberegnet. Kontroller venligst den ledige diskplads, og prøv igen.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>Timeprisen, navnene på de frie felter og adgangskodebeskyttelsen gemmes i databasen, som ikke kunne gemme dem: de blev ikke ændret. De øvrige indstillinger blev gemt. Se venligst logfilen.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>SQL Server-driveren kan ikke videregive en afsluttende krølparentes efterfulgt af et semikolon (&quot;};&quot;).
Ret venligst feltet &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>SQL Server-driveren kan ikke videregive en afsluttende krølparentes efterfulgt af et semikolon (&quot;};&quot;).
Ret venligst feltet &quot;%1&quot; for SQL-Server-login med administratorrettigheder.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>Databasen &quot;%1&quot; og dens login &quot;%2&quot; er oprettet på serveren &quot;%3&quot; og findes nu der, men indstillingsfilen kan ikke skrives:
%4
Indstillingerne blev ikke gemt, og ingen priser blev genberegnet. Den nye database vises nu under &quot;Brug eksisterende Relaymo Manager-database&quot;: når indstillingsfilen kan skrives (kontrollér venligst den ledige diskplads), skal du trykke på OK for at bruge den.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Databasefejl</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Indstillingerne kunne ikke læses helt: %1. Det, der ikke kunne læses, er markeret som sådan og gemmes ikke.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>kunne ikke læses</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>Indstillingerne blev ikke gemt: %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>Valutaen blev ikke slettet: %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>Valutaen &quot;%1&quot; blev ikke tilføjet: databasen gemmer valutaer i tegnsættet Windows-1252, som ikke indeholder %2. Skriv venligst valutaen uden disse tegn.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>Adgangskoden blev ikke angivet: %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (kunne ikke læses)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>Timeprisen, navnene på de frie felter og adgangskodebeskyttelsen gemmes i databasen, som ikke kunne gemme dem: %1. De blev ikke ændret; de øvrige indstillinger blev gemt.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Indstillinger</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Standardegenskaber</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Timepris:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Slet valuta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Forbindelsestype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fakturering</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Flet forbindelser med afbrydelser kortere end:</translation>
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
        <translation>Minimal forbindelsesvarighed:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Sessionsoptagelser</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Brug sti fra Relaymo</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Mappe til optagelser</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Databasesystem</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Fælles databasefil</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Advarsel: Lagring af databasefilen på et netværksdrev kan beskadige databasen og anbefales ikke!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fil:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Gennemse</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Vigtige oplysninger om brugen af Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Brug eksisterende Relaymo Manager-database</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Opret en ny Relaymo Manager-database</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Indtast venligst oplysningerne om din eksisterende database nedenfor.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Eksempel: Servernavn\Instansnavn</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brugernavn:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Indtast venligst et SQL-Server-login med administratorrettigheder for at oprette en ny database.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Brugernavn</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Adgangskode</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Indsæt data fra den aktuelle database:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Test forbindelse</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Frie felter</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Navngiv dine frie felter nedenfor</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Felt 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Felt 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Felt 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Felt 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Felt 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Felt 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Felt 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Felt 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Beskyttelse</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Beskyt Relaymo Manager med adgangskode</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Angiv adgangskode...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logning</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Aktivér logning</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Logsti</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Gennemse...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>Å&amp;bn</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuller</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Forbindelsestype:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Relaymo-ID&apos;et kan ikke ændres til %1, fordi der allerede findes en slettet partner med dette ID i databasen.

Vil du gendanne den slettede partner?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>Partneren
%1
kunne ikke gendannes. Intet blev ændret.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Partneren
%1
er blevet gendannet.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>kunne ikke læses</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>Partner-ID&apos;et %1 kunne ikke kontrolleres: %2.</translation>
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
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>allerede tildelt!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Forbindelsestype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Oplysninger</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Frit felt 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Frit felt 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Frit felt 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Frit felt 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Frit felt 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Frit felt 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Frit felt 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Frit felt 8:</translation>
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
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Indsæt note</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Genberegn</translation>
    </message>
    <message>
        <source>from</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>until</source>
        <translation>til</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppér efter:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Varighed</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Omkostninger</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruger</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Dobbeltklik for at redigere</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Aktuel uge</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Aktuel måned</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Aktuelt år</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ingen]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Kontrollér venligst din indtastning.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>Partneren kunne ikke gemmes; en anden partner har muligvis samme Partner-ID. Dine ændringer er bevaret.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>Ældre fjernskrivebordsklienter ignorerer den adgangskode og det domæne, der er angivet her, og nogle avancerede indstillinger har ingen virkning i visse klientversioner.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Bruger: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Oversigt</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>De nye priser kunne ikke gemmes. Ingen pris blev ændret; rækkerne viser de gemte priser.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Genberegningen er fuldført</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>Kommentaren kunne ikke gemmes: forbindelsen er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>Den midlertidige mappe &quot;%1&quot; findes ikke.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Filen findes ikke længere.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>Det er ikke en optagelsesfil.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Dobbeltklik her for at afspille filen</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Slet forbindelse</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Optagelse fra </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Gå til</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>Listen over forbindelser er ændret, siden menuen blev åbnet. Der blev ikke gjort noget.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>Optagelsen findes ikke længere.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>Optagelsens mappe findes ikke længere.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>Optagelsen kunne ikke fjernes.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>Listen over forbindelser er ændret, siden menuen blev åbnet. Der blev ikke slettet noget.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>Partneren kunne ikke gemmes: %1. Dine ændringer er bevaret.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>Partnergruppen kunne ikke gemmes: %1. Dine ændringer er bevaret.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>Databasen bruges af en anden bruger; prøv igen. Dine ændringer er bevaret.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>Disse optagelsesfiler kunne ikke fjernes:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Gem som...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>Forbindelserne kunne ikke gemmes i &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>Siden til udskrivning kunne ikke skrives.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>%n forbindelse kunne ikke slettes.</numerusform>
            <numerusform>%n forbindelser kunne ikke slettes.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>Kommentaren kunne ikke gemmes: %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>Vil du også fjerne de .rys-filer, der hører til denne session?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Vil du virkelig fjerne filen %1 fra dit system?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>%n forbindelse kunne ikke slettes: %1.</numerusform>
            <numerusform>%n forbindelser kunne ikke slettes: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>Partner-ID&apos;et %1 er allerede tildelt en anden partner. Dine ændringer er bevaret.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>%n forbindelse blev slettet.</numerusform>
            <numerusform>%n forbindelser blev slettet.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>databasen bruges af en anden bruger</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>Forbindelserne kunne ikke læses: %1. De læses igen, så snart det er muligt.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>Listen over forbindelser kunne ikke læses; den bliver hverken eksporteret eller udskrevet.</translation>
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
        <translation>Forbindelser</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Gruppér efter:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>fra</translation>
    </message>
    <message>
        <source>until</source>
        <translation>til</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Timepris</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Genberegn</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Eksportér</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Udskriv</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Fjernskrivebord</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Brug RDP til at oprette forbindelse til denne bruger</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Bruger:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domæne:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Opret forbindelse til konsolsessionen</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Avancerede indstillinger...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Indlæs standardværdier</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Noter</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Indsæt note</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Periode</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the expected directory!
Please copy Relaymo Portable to the following directory to make full use of Relaymo Manager Portable:

%1

Relaymo Manager will use a locally installed Relaymo if available.</source>
        <translation>Du bruger Relaymo Manager Portable, men Relaymo Portable blev ikke fundet i den forventede mappe!
Kopiér venligst Relaymo Portable til følgende mappe for at få fuldt udbytte af Relaymo Manager Portable:

%1

Relaymo Manager bruger et lokalt installeret Relaymo, hvis det findes.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Databasefejl</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Forbindelsen til databasen mislykkedes. Kontrollér venligst din konfiguration. Fejlmeddelelse: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Forbundet til database: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Databasekontrollen mislykkedes. Kontrollér venligst din konfiguration.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Fejl under adgang til databasen. Fejlmeddelelse: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Opret database: Udført</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Databasen blev oprettet!</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Ugyldig databaseversion: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Databasen skal opdateres til den nye version af Relaymo Manager.
Indtast venligst et brugernavn og en adgangskode, der har tilladelse til at ændre databasen.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Opdater database</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>Din database skal opdateres.
Hvis du deler databasen med andre brugere, skal du sikre dig, at de bruger samme version af Relaymo Manager.

Klik på OK for at fortsætte.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Den aktuelle gruppe er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Denne partner er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Denne partner er blevet ændret. Vil du overskrive disse ændringer?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Denne partnergruppe er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Denne partnergruppe er blevet ændret. Vil du overskrive disse ændringer?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Forkert indtastning</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Indtast venligst alle de oplysninger, der er nødvendige for at oprette forbindelse til serveren og oprette databasen.
Lad ingen felter være tomme!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Forbindelse</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Forbindelsestesten lykkedes!</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>Logfilen kan ikke skrives:
%1
Relaymo Manager fører ingen log, før der vælges en anden logmappe i indstillingerne.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Databasefilen &apos;%1&apos; er tom.

Den nyeste sikkerhedskopi ved siden af den er &apos;%2&apos;. Læg en kopi af den på databasefilens plads, og start Relaymo Manager igen.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>Databasefilen &apos;%1&apos; er beskadiget: %2

Relaymo Manager viser muligvis ikke alle dens data, og ændringer kan gå tabt. Luk Relaymo Manager, og læg en sikkerhedskopi på filens plads. Sikkerhedskopier ved siden af den:
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Databasen &quot;%1&quot; kunne ikke fjernes fra serveren og findes muligvis stadig der.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Login &quot;%1&quot; kunne ikke fjernes fra serveren og findes muligvis stadig der.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>Databasefilen &apos;%1&apos; mangler: en eksport til denne mappe blev afbrudt og efterlod &apos;%2&apos; ved siden af den.

Omdøb &apos;%2&apos; til &apos;%3&apos;, og start Relaymo Manager igen.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Databasefilen &apos;%1&apos; indeholder ingen tabel fra Relaymo Manager.

Den nyeste sikkerhedskopi ved siden af den er &apos;%2&apos;. Læg en kopi af den på databasefilens plads, og start Relaymo Manager igen.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>serveren, databasen, brugernavnet eller adgangskoden indeholder &quot;};&quot;, som ODBC-driveren ikke kan videregive uændret.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>Forbindelsen til serveren blev afbrudt under dette trin: %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Dette trin mislykkedes: %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>Det, som dette forsøg havde oprettet på serveren, er fjernet igen.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Alt andet, som dette forsøg havde oprettet på serveren, er fjernet igen.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Dette forsøg har ikke oprettet noget på serveren.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Databasen kunne ikke oprettes. Intern fejl. Kontakt venligst support.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>Der kunne ikke oprettes forbindelse til serverens master-database.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>kontrol af, om databasen &quot;%1&quot; og login &quot;%2&quot; allerede findes</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>oprettelse af databasen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>oprettelse af login &quot;%1&quot;</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>skift til databasen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>tildeling af adgang til databasen &quot;%2&quot; for login &quot;%1&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>angivelse af login &quot;%1&quot; som ejer af databasen &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>oprettelse af tabellerne i databasen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>kopiering af de aktuelle data til databasen &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>databasen bruges af en anden bruger; prøv igen</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>databasen afviste ændringen</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>afsluttende lagring af den nye database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>forbindelsen til databasen er ikke åben</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>databasen er ikke åben</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>forbindelsen til databasen blev afbrudt</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>Databasen &apos;%1&apos; bruges af en anden bruger og kan ikke læses nu.

Prøv igen, når den anden bruger er færdig, eller afslut Relaymo Manager og start det senere.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Prøv igen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>databasen kunne ikke læses</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>start af transaktionen</translation>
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
        <translation>Fuld skærm</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 farver (8 bit)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>High Color (15 bit)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>High Color (16 bit)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>True Color (24 bit)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Højeste kvalitet (32 bit)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Afspil på denne computer</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Lad blive på fjerncomputeren</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Afspil ikke</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>På den lokale computer</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>På fjerncomputeren</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Kun i fuldskærmstilstand</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 Kbps)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 Kbps)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Bredbånd (128 Kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps eller hurtigere)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Brugerdefineret</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Opret altid forbindelse, selvom godkendelsen mislykkes</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Opret ikke forbindelse, hvis godkendelsen mislykkes</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Vis en advarsel, hvis godkendelsen mislykkes</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Brug ikke TS-gateway</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Registrer indstillinger for TS-gateway automatisk</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Konfigurer manuelt</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Brug adgangskode (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Vælg senere</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>RDP-indstillinger</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Skærm</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Størrelse på fjernskrivebord</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Vælg størrelsen på dit fjernskrivebord. Træk skyderen helt til højre for at bruge fuld skærm.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Mindre</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farver</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Bemærk: Indstillinger på fjerncomputeren kan tilsidesætte denne indstilling.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Klientvindue</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>Positionen er relativ til det øverste venstre hjørne af din primære skærm. Brug negative værdier eller værdier, der er større end din skærm, for at henvise til andre skærme.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Vis forbindelseslinjen i fuldskærmstilstand</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Afled vinduesstørrelsen af skrivebordsstørrelsen.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Start i fuld skærm</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Aktivér skalering (tilpas skrivebordet til vinduet i stedet for at bruge rullepaneler)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Lokale ressourcer</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Lyd fra fjerncomputer</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Anvend Windows-tastekombinationer (for eksempel ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Lokale enheder</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Vælg de enheder og ressourcer, du vil bruge i din fjernsession:</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Drev ( &apos;*&apos; for alle, eller liste som &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printere</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Serielle porte</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Plug &amp;&amp; Play-enheder  ( &apos;*&apos; for alle, eller liste)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Udklipsholder</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>PoS-enheder</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmer</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Start et program</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Start følgende program ved forbindelse</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Programsti og filnavn:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Start i følgende mappe:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Oplevelse</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Ydeevne</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Vælg din forbindelseshastighed for at optimere ydeevnen.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Tillad følgende:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Skrivebordsbaggrund</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Vis vinduesindhold under træk</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Menu- og vinduesanimation</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temaer</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Cachelagring af bitmaps</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Udjævning af skrifttyper</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Skrivebordssammensætning (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Genopret forbindelsen, hvis den afbrydes</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanceret</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Servergodkendelse</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>Godkendelse bekræfter, at du opretter forbindelse til den rigtige fjerncomputer.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Godkendelsesindstillinger:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>Godkendelse kan kræve, at du indtaster et fuldt computernavn under fanen &quot;Generelt&quot;.

Eksempel: pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Opret forbindelse hvor som helst fra</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Konfigurer indstillingerne for gatewayserveren til Terminal Services for at oprette forbindelse til fjerncomputere bag firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Godkendelsesmetode</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Brug ikke TS-gatewayserver til lokale adresser</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Import af forbindelser...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Indlæser...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Nulstil filter</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Ny partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Ny gruppe...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Der findes allerede en partner med dette ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Relaymo fjernstyring&amp;body=Hej,
Download venligst følgende software for at starte fjernstyringsværktøjet Relaymo: https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Denne partner er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Denne partnergruppe er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>Ændringen kunne ikke gemmes: en anden partner har allerede Relaymo-ID&apos;et %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Den aktuelle gruppe er blevet slettet af en anden bruger.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>En anden bruger har flyttet målgruppen ind under en gruppe, som du er ved at flytte.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Føj til favoritter</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klip</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Ny gruppe</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Vil du virkelig slette denne/disse partner(e)?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Vil du virkelig slette denne/disse gruppe(r)?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Vil du virkelig slette alle grupper og partnere?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Administrer favoritter...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>Relaymo kunne ikke startes.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>Programmet &quot;%1&quot; mangler eller kan ikke køres: %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Alle partnere</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Ukendte partnere</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Alle partnere - filtreret</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Genstart venligst Relaymo Manager, for at ændringerne kan træde i kraft</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Filtrér partnere</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Hold vinduet åbent for at gemme ændringerne senere, eller kassér dem og luk.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Hold vinduet åbent</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Kassér ændringer og luk</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>Partneren kunne ikke gemmes: %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>Partnerlisten kunne ikke læses: %1. Den læses igen, så snart det er muligt.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>Intet blev slettet: %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Markeringen kunne ikke læses helt: %1. Det, der ikke kunne læses, er markeret som sådan og gemmes ikke.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>Ændringen kunne ikke gemmes: %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>Favoritterne kunne ikke læses: %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>Partnerens forbindelsesdata kunne ikke læses: %1. Relaymo blev ikke startet.</translation>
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
        <translation>Ny</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitér</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Opret forbindelse</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Sortering af grupper og partnere</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritter</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Funktioner</translation>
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
        <translation>Værktøjslinje</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Ny gruppe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Ny partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Opret forbindelse til partner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Invitér partner</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Klip</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Sortér stigende</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Sortér faldende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Eksportér Manager Portable...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importér forbindelser...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Indstillinger...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Brugervejledning</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Websted</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>About Relaymo Manager</source>
        <translation>Om Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Fjernstyring</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Præsentation</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Filoverførsel</translation>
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
        <translation>Ikke installeret</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Dit Relaymo er enten for gammelt eller ikke installeret. Besøg venligst vores websted, og download en opdateret version.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo nu&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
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
        <translation>Beskrivelse</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Automatisk valg af kvalitet</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Optimer kvalitet</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Optimer hastighed</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Brugerdefinerede indstillinger</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Angiv administratoradgangskode</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>Adgangskoden må kun indeholde tegn fra tegnsættet Latin-1 (vesteuropæiske bogstaver, cifre og tegn). Vælg venligst en anden adgangskode.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>Administratoradgangskoden kunne ikke gemmes: %1.</translation>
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
        <translation>Angiv administratoradgangskode</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Administratoradgangskode:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Bekræft adgangskode:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Forkert!</translation>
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
        <translation>&amp;Annuller</translation>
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
        <translation>Brugeroplysninger</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Overskrift</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
</TS>
