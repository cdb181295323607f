<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Versie:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nieuwe partner</translation>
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
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Controleer uw gegevens.</translation>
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
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;Partner-ID:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>Onbe&amp;kend</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Select Relaymo Directory</source>
        <translation>Relaymo-map selecteren</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Alleen-lezen)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contactpersoon</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefoon</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Vrij veld 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Vrij veld 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>Het uurtarief &quot;%1&quot; in de instellingen kan niet als getal worden gelezen in de getalnotatie van dit systeem, dus worden verbindingen tegen 0 berekend. Voer het uurtarief opnieuw in onder Extra &gt; Opties; een gewijzigd uurtarief berekent alle opgeslagen verbindingen opnieuw.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>De database heeft deze regels van het verbindingslogboek geweigerd; ze zijn niet geïmporteerd:

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Onjuiste invoer</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Voer alle gegevens in die nodig zijn om verbinding te maken met de database.
Laat geen velden leeg!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Database bijwerken</translation>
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
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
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
        <translation>Geen enkel programma kon de koppeling &quot;%1&quot; openen.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>Het bureaublad heeft er geen programma voor, zoals een webbrowser of een e-mailprogramma.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>&quot;%1&quot; kon niet worden geopend: het pad bestaat niet.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Geen enkel programma kon &quot;%1&quot; openen.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>Het bureaublad heeft geen programma om mappen te tonen. U kunt de map &quot;%1&quot; zelf openen.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>Het bureaublad heeft er geen programma voor. U kunt het zelf openen vanuit de map &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Manager exporteren</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Doelmap openen</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>de werkmap</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>de profielmap</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>de map van de actieve Relaymo Manager</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>de map van de gebruikte database</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>Het beheerderswachtwoord mag alleen tekens uit de tekenset Latin-1 bevatten. Kies een ander wachtwoord.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>Relaymo Manager kan niet naar deze map worden geëxporteerd: de map valt samen met %1, bevat die of ligt daarbinnen, en de export zou bestanden overschrijven die in gebruik zijn.

Kies een andere bestemming.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer uw invoer.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>U hebt gekozen voor een export met lees- en schrijfrechten (niet alleen-lezen).

Let op: wijzigingen in de geëxporteerde database kunnen niet opnieuw worden geïmporteerd!</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Exporteren mislukt!</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>Relaymo Manager is geëxporteerd!

Kopieer Relaymo Portable naar de volgende locatie om het met uw geëxporteerde Relaymo Manager Portable te gebruiken:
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
        <translation>Relaymo Manager exporteren</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Bestemming:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Alleen-lezen exporteren</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Beheerderswachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Onjuist!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Verbindingen importeren</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Verbindingsbestand selecteren</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Verbindingsbestand openen</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Verbindingsbestand (connections.txt);;Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer uw invoer.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>De verbindingen konden niet worden geïmporteerd; er is niets gewijzigd. Het logbestand vermeldt de oorzaak.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Geen nieuwe verbindingen geïmporteerd.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> verbindingen geïmporteerd.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>Het bestand kon niet worden gelezen; er zijn geen verbindingen geïmporteerd.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>De verbindingen konden niet worden geïmporteerd: %1. Er is niets gewijzigd.</translation>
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
        <translation>Verbindingsbestand selecteren</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Aanmelden mislukt! Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>Het wachtwoord kon niet worden gecontroleerd: %1.</translation>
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
        <translation>Meld u aan met uw beheerderswachtwoord</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Favorieten beheren</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Wilt u dit item echt verwijderen?</translation>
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
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - deze functie is niet beschikbaar in Relaymo Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Informatie over het pad voor sessieopnamen</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>De map voor Relaymo-sessieopnamen is niet gevonden. Voer het pad handmatig in.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>Er is geen beheerderswachtwoord opgeslagen. Stel eerst het wachtwoord in voordat u Relaymo Manager ermee beveiligt.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>Het databasebestand kan op deze plaats niet worden aangemaakt of geopend:
%1
Kies een bestaande map waarin u mag schrijven.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>De logmap bestaat niet:
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>De wijzigingen konden niet worden opgeslagen omdat Relaymo Manager in de modus alleen-lezen werkt</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer uw invoer.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Databasebestand openen</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Databasebestand (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Logmap openen</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Voer hieronder de gegevens van uw bestaande database in.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Voer hieronder de gegevens voor de nieuwe database in.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - is geen geldige database</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Verbindingstest</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Verbindingstest mislukt!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Let op: als u Microsoft SQL Server als databasesysteem voor Relaymo Manager wilt gebruiken, zijn enkele belangrijke instellingen in Microsoft SQL Server vereist.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Meer informatie weergeven</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Foutmelding:</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Database aanmaken mislukt!</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>Het logbestand kan niet in deze map worden geschreven:
%1
Kies een map waarin u mag schrijven.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>Het instellingenbestand kan niet worden geschreven:
%1
De opties zijn niet opgeslagen en er is geen prijs herberekend. Controleer de vrije schijfruimte en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>Het uurtarief, de namen van de vrije velden en de wachtwoordbeveiliging worden in de database bewaard, die ze niet kon opslaan: ze zijn niet gewijzigd. De overige opties zijn opgeslagen. Raadpleeg het logbestand.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>Het SQL Server-stuurprogramma kan een sluitende accolade gevolgd door een puntkomma (&quot;};&quot;) niet doorgeven.
Wijzig het veld &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>Het SQL Server-stuurprogramma kan een sluitende accolade gevolgd door een puntkomma (&quot;};&quot;) niet doorgeven.
Wijzig het veld &quot;%1&quot; van de SQL-Server-aanmelding met beheerdersrechten.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>De database &quot;%1&quot; en de bijbehorende aanmelding &quot;%2&quot; zijn op de server &quot;%3&quot; aangemaakt en bestaan daar nu, maar het instellingenbestand kan niet worden geschreven:
%4
De opties zijn niet opgeslagen en er is geen prijs opnieuw berekend. De nieuwe database wordt nu getoond onder &quot;Bestaande Relaymo Manager-database gebruiken&quot;: zodra het instellingenbestand kan worden geschreven (controleer de vrije schijfruimte), drukt u op OK om deze te gebruiken.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Databasefout</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>De opties konden niet volledig worden gelezen: %1. Wat niet kon worden gelezen, is als zodanig gemarkeerd en wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>lezen mislukt</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>De opties zijn niet opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>De valuta is niet verwijderd: %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>De valuta &quot;%1&quot; is niet toegevoegd: de database bewaart valuta&apos;s in de tekenset Windows-1252, die %2 niet bevat. Schrijf de valuta zonder deze tekens.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>Het wachtwoord is niet ingesteld: %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (lezen mislukt)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>Het uurtarief, de namen van de vrije velden en de wachtwoordbeveiliging worden in de database bewaard, die ze niet kon opslaan: %1. Ze zijn niet gewijzigd; de overige opties zijn opgeslagen.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Opties</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Standaardeigenschappen</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Uurtarief:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Valuta verwijderen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facturering</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Verbindingen samenvoegen bij een onderbreking korter dan:</translation>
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
        <translation>Minimale verbindingsduur:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Sessieopnamen</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Pad uit Relaymo gebruiken</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Map voor opnamen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Databasesysteem</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Gemeenschappelijk databasebestand</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Waarschuwing: het opslaan van het databasebestand op een netwerkstation kan de database beschadigen en wordt afgeraden!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>Bes&amp;tand:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Belangrijke informatie over het gebruik van Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Bestaande Relaymo Manager-database gebruiken</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Nieuwe Relaymo Manager-database aanmaken</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Voer hieronder de gegevens van uw bestaande database in.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Voorbeeld: Servernaam\Instantienaam</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Voer een SQL-Server-aanmelding met beheerdersrechten in om een nieuwe database aan te maken.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Gegevens uit de huidige database overnemen:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verbinding testen</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Vrije velden</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Geef hieronder uw vrije velden een naam</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Veld 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Veld 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Veld 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Veld 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Veld 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Veld 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Veld 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Veld 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Beveiliging</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Relaymo Manager met wachtwoord beveiligen</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Wachtwoord instellen...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Logboekregistratie</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Logboekregistratie activeren</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Logpad</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Bladeren...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>O&amp;penen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>De Relaymo-ID kan niet worden gewijzigd in %1, omdat de database al een verwijderde partner met deze ID bevat.

Wilt u de verwijderde partner herstellen?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>De partner
%1
kon niet worden hersteld. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>De partner
%1
is hersteld.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>lezen mislukt</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>De Partner-ID %1 kon niet worden gecontroleerd: %2.</translation>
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
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>Partner-ID:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>al toegewezen!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Verbindingstype:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Vrij veld 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Vrij veld 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Vrij veld 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Vrij veld 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Vrij veld 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Vrij veld 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Vrij veld 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Vrij veld 8:</translation>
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
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notitie &amp;invoegen</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Herberekenen</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>until</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Groeperen op:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Dubbelklik om te bewerken</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Huidige week</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Huidige maand</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Huidig jaar</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Geen]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Controleer uw invoer.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>De partner kon niet worden opgeslagen; mogelijk heeft een andere partner dezelfde Partner-ID. Uw wijzigingen zijn behouden.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>Oudere clients voor Extern bureaublad negeren het hier opgegeven wachtwoord en domein, en sommige geavanceerde instellingen hebben bij bepaalde clientversies geen effect.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Gebruiker: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>De nieuwe prijzen konden niet worden opgeslagen. Er is geen prijs gewijzigd; de rijen tonen de opgeslagen prijzen.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Herberekening voltooid</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>De opmerking kon niet worden opgeslagen: de verbinding is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>De tijdelijke map &quot;%1&quot; bestaat niet.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Het bestand bestaat niet meer.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>Het is geen opnamebestand.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Dubbelklik hier om het bestand af te spelen</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Verbinding verwijderen</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Opname van </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>De lijst met verbindingen is gewijzigd sinds het menu werd geopend. Er is niets gedaan.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>De opname bestaat niet meer.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>De map van de opname bestaat niet meer.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>De opname kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>De lijst met verbindingen is gewijzigd sinds het menu werd geopend. Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>De partner kon niet worden opgeslagen: %1. Uw wijzigingen zijn behouden.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>De partnergroep kon niet worden opgeslagen: %1. Uw wijzigingen zijn behouden.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>De database wordt door een andere gebruiker gebruikt; probeer het opnieuw. Uw wijzigingen zijn behouden.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>Deze opnamebestanden konden niet worden verwijderd:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>De verbindingen konden niet worden opgeslagen in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>De af te drukken pagina kon niet worden geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>%n verbinding kon niet worden verwijderd.</numerusform>
            <numerusform>%n verbindingen konden niet worden verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>De opmerking kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>Wilt u ook de .rys-bestanden verwijderen die bij deze sessie horen?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Wilt u het bestand %1 echt van uw systeem verwijderen?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>%n verbinding kon niet worden verwijderd: %1.</numerusform>
            <numerusform>%n verbindingen konden niet worden verwijderd: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>De Partner-ID %1 is al aan een andere partner toegewezen. Uw wijzigingen zijn behouden.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>%n verbinding is verwijderd.</numerusform>
            <numerusform>%n verbindingen zijn verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>de database wordt door een andere gebruiker gebruikt</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>De verbindingen konden niet worden gelezen: %1. Ze worden opnieuw gelezen zodra dat mogelijk is.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>De lijst met verbindingen kon niet worden gelezen; ze wordt niet geëxporteerd en niet afgedrukt.</translation>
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
        <translation>Verbindingen</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Groeperen op:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>van</translation>
    </message>
    <message>
        <source>until</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Uurtarief</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Herberekenen</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporteren</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Afdrukken</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Extern bureaublad</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>RDP gebruiken om verbinding te maken met deze gebruiker</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Gebruiker:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domein:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Verbinden met de consolesessie</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Geavanceerde instellingen...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Standaardwaarden laden</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Notitie &amp;invoegen</translation>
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
        <translation>U gebruikt Relaymo Manager Portable, maar Relaymo Portable is niet gevonden in de verwachte map!
Kopieer Relaymo Portable naar de volgende map om Relaymo Manager Portable volledig te kunnen gebruiken:

%1

Relaymo Manager gebruikt een lokaal geïnstalleerde Relaymo, indien beschikbaar.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Databasefout</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Verbinding met de database mislukt. Controleer uw configuratie. Foutmelding: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Verbonden met database: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Databasecontrole mislukt. Controleer uw configuratie.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Fout bij toegang tot de database. Foutmelding: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Database aanmaken: gelukt</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Database is aangemaakt!</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Ongeldige databaseversie: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>De database moet worden bijgewerkt naar de nieuwe versie van Relaymo Manager.
Voer een gebruikersnaam en wachtwoord in die de database mogen wijzigen.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Database bijwerken</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>Uw database moet worden bijgewerkt.
Als u de database met andere gebruikers deelt, zorg er dan voor dat zij dezelfde versie van Relaymo Manager gebruiken.

Klik op OK om door te gaan.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>De huidige groep is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Deze partner is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Deze partner is gewijzigd. Wilt u die wijzigingen overschrijven?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Deze partnergroep is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Deze partnergroep is gewijzigd. Wilt u die wijzigingen overschrijven?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Onjuiste invoer</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Voer alle gegevens in die nodig zijn om verbinding te maken met de server en de database aan te maken.
Laat geen velden leeg!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Verbindingstest geslaagd!</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>Het logbestand kan niet worden geschreven:
%1
Relaymo Manager houdt geen logboek bij totdat in de opties een andere logmap is gekozen.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Het databasebestand &apos;%1&apos; is leeg.

De nieuwste back-up ernaast is &apos;%2&apos;. Zet een kopie daarvan op de plaats van het databasebestand en start Relaymo Manager opnieuw.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>Het databasebestand &apos;%1&apos; is beschadigd: %2

Relaymo Manager toont mogelijk niet al zijn gegevens, en wijzigingen kunnen verloren gaan. Sluit Relaymo Manager en zet een back-up op de plaats van het bestand. Back-ups ernaast:
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>De database &quot;%1&quot; kon niet van de server worden verwijderd en staat er mogelijk nog.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>De aanmelding &quot;%1&quot; kon niet van de server worden verwijderd en staat er mogelijk nog.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>Het databasebestand &apos;%1&apos; ontbreekt: een export naar deze map is afgebroken en heeft &apos;%2&apos; ernaast achtergelaten.

Hernoem &apos;%2&apos; naar &apos;%3&apos; en start Relaymo Manager opnieuw.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Het databasebestand &apos;%1&apos; bevat geen tabel van Relaymo Manager.

De nieuwste back-up ernaast is &apos;%2&apos;. Zet een kopie daarvan op de plaats van het databasebestand en start Relaymo Manager opnieuw.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>de server, database, aanmeldnaam of het wachtwoord bevat &quot;};&quot;, wat het ODBC-stuurprogramma niet ongewijzigd kan doorgeven.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>De verbinding met de server is tijdens deze stap verbroken: %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Deze stap is mislukt: %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>Wat deze poging op de server had aangemaakt, is weer verwijderd.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Al het andere dat deze poging op de server had aangemaakt, is weer verwijderd.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Deze poging heeft niets op de server aangemaakt.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>De database kon niet worden aangemaakt. Interne fout. Neem contact op met de ondersteuning.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>Er kon geen verbinding worden gemaakt met de master-database van de server.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>controleren of de database &quot;%1&quot; en de aanmelding &quot;%2&quot; al bestaan</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>de database &quot;%1&quot; aanmaken</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>de aanmelding &quot;%1&quot; aanmaken</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>overschakelen naar de database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>de aanmelding &quot;%1&quot; toegang geven tot de database &quot;%2&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>de aanmelding &quot;%1&quot; eigenaar maken van de database &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>de tabellen van de database &quot;%1&quot; aanmaken</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>de huidige gegevens naar de database &quot;%1&quot; kopiëren</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>de database wordt door een andere gebruiker gebruikt; probeer het opnieuw</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>de database heeft de wijziging geweigerd</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>de nieuwe database &quot;%1&quot; vastleggen</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>de verbinding met de database is niet geopend</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>de database is niet geopend</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>de verbinding met de database is verbroken</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>De database &apos;%1&apos; wordt door een andere gebruiker gebruikt en kan nu niet worden gelezen.

Probeer het opnieuw wanneer de andere gebruiker klaar is, of sluit Relaymo Manager af en start het later.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>de database kon niet worden gelezen</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>de transactie beginnen</translation>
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
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 kleuren (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Hoge kleuren (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Hoge kleuren (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Ware kleuren (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Hoogste kwaliteit (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Op deze computer afspelen</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Op de externe computer laten</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Niet afspelen</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Op de lokale computer</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Op de externe computer</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Alleen in volledig scherm</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 kbps)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 kbps)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Breedband (128 kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps of hoger)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Altijd verbinden, ook als de verificatie mislukt</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Niet verbinden als de verificatie mislukt</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Waarschuwing weergeven als de verificatie mislukt</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Geen TS-gateway gebruiken</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Instellingen voor TS-gateway automatisch detecteren</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Handmatig configureren</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Wachtwoord gebruiken (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smartcard</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Later kiezen</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>RDP-instellingen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Grootte van extern bureaublad</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Kies de grootte van uw externe bureaublad. Sleep de schuifregelaar helemaal naar rechts voor volledig scherm.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Minder</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kleuren</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Opmerking: instellingen op de externe computer kunnen deze instelling overschrijven.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Clientvenster</translation>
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
        <translation>Boven</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>De positie is relatief ten opzichte van de linkerbovenhoek van uw primaire scherm. Gebruik negatieve waarden of waarden groter dan uw scherm om naar andere schermen te verwijzen.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>De verbindingsbalk weergeven in volledig scherm</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Venstergrootte afleiden van de bureaubladgrootte.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>In volledig scherm starten</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Schalen inschakelen (bureaublad aan het venster aanpassen in plaats van schuifbalken te gebruiken)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Lokale bronnen</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Geluid van externe computer</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Toetsenbord</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Windows-toetscombinaties toepassen (bijvoorbeeld ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Lokale apparaten</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Selecteer de apparaten en bronnen die u in uw externe sessie wilt gebruiken:</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Stations ( &apos;*&apos; voor alle, of een lijst zoals &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Printers</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Seriële poorten</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smartcards</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Plug &amp;&amp; Play-apparaten  ( &apos;*&apos; voor alle, of een lijst)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Klembord</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>PoS-apparaten</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programma&apos;s</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Een programma starten</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Het volgende programma starten bij het verbinden</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Pad en bestandsnaam van het programma:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Starten in de volgende map:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Ervaring</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestaties</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Kies uw verbindingssnelheid om de prestaties te optimaliseren.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Het volgende toestaan:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Bureaubladachtergrond</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Vensterinhoud weergeven tijdens slepen</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Menu- en vensteranimatie</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thema&apos;s</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Bitmapcaching</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Lettertypen vloeiend weergeven</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Bureaubladsamenstelling (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Opnieuw verbinden als de verbinding wordt verbroken</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Serververificatie</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>Verificatie controleert of u verbinding maakt met de juiste externe computer.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Verificatieopties:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>Voor verificatie moet u mogelijk een volledige computernaam invoeren op het tabblad &quot;Algemeen&quot;.

Voorbeeld: pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Overal vandaan verbinden</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configureer de opties voor de gatewayserver van Terminal Services om verbinding te maken met externe computers achter firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Verificatiemethode</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Geen TS-gatewayserver gebruiken voor lokale adressen</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Verbindingen importeren...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Filter herstellen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nieuwe partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Er bestaat al een partner met deze ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Relaymo-besturing op afstand&amp;body=Hallo,
Download de volgende software om het programma Relaymo voor besturing op afstand te starten: https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Deze partner is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Deze partnergroep is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>De wijziging kon niet worden opgeslagen: een andere partner heeft al de Relaymo-ID %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>De huidige groep is door een andere gebruiker verwijderd.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>Een andere gebruiker heeft de doelgroep verplaatst naar onder een groep die u aan het verplaatsen bent.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Toevoegen aan favorieten</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nieuwe groep</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Wilt u deze partner(s) echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Wilt u deze groep(en) echt verwijderen?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Wilt u echt alle groepen en partners verwijderen?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Favorieten beheren...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>Relaymo kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>Het programma &quot;%1&quot; ontbreekt of kan niet worden uitgevoerd: %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Alle partners</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Onbekende partners</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Alle partners - gefilterd</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Start Relaymo Manager opnieuw om de wijzigingen door te voeren</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Partners filteren</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Houd het venster open om de wijzigingen later op te slaan, of verwerp ze en sluit.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Venster open houden</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Wijzigingen verwerpen en sluiten</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>De partner kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>De partnerlijst kon niet worden gelezen: %1. Ze wordt opnieuw gelezen zodra dat mogelijk is.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>Er is niets verwijderd: %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>De selectie kon niet volledig worden gelezen: %1. Wat niet kon worden gelezen, is als zodanig gemarkeerd en wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>De wijziging kon niet worden opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>De favorieten konden niet worden gelezen: %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>De verbindingsgegevens van de partner konden niet worden gelezen: %1. Relaymo is niet gestart.</translation>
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
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Uitnodigen</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Beeld</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Sortering van groepen en partners</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favorieten</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extra</translation>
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
        <translation>Werkbalk</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nieuwe groep...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nieuwe partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Verbinden met partner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Partner uitnodigen</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Knippen</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Oplopend sorteren</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Aflopend sorteren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Manager Portable exporteren...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Verbindingen importeren...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opties...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handleiding</translation>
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
        <translation>Over Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Besturing op afstand</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentatie</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Bestandsoverdracht</translation>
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
        <translation>Niet geïnstalleerd</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Uw Relaymo is te oud of niet geïnstalleerd. Bezoek onze website en download een actuele versie.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Relaymo nu downloaden&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Automatische kwaliteitskeuze</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Kwaliteit optimaliseren</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Snelheid optimaliseren</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Aangepaste instellingen</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Beheerderswachtwoord instellen</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>Het wachtwoord mag alleen tekens uit de tekenset Latin-1 bevatten (West-Europese letters, cijfers en tekens). Kies een ander wachtwoord.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>Het beheerderswachtwoord kon niet worden opgeslagen: %1.</translation>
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
        <translation>Beheerderswachtwoord instellen</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Beheerderswachtwoord:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Wachtwoord bevestigen:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Onjuist!</translation>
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
        <translation>&amp;Annuleren</translation>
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
        <translation>Gebruikersinformatie</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppeling</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Kop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
