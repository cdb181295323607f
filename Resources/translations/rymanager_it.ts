<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>About</name>
    <message>
        <source>Relaymo Manager - About</source>
        <translation>Relaymo Manager - Informazioni</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nuovo partner</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partner:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Verificare i dati inseriti.</translation>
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
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;ID partner:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Sconosciuto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Select Relaymo Directory</source>
        <translation>Seleziona la cartella di Relaymo</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Sola lettura)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contatto</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Campo libero 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Campo libero 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>La tariffa oraria &quot;%1&quot; nelle impostazioni non può essere letta come numero nel formato numerico di questo sistema, quindi le connessioni vengono valutate a 0. Inserire di nuovo la tariffa oraria in Strumenti &gt; Opzioni; una tariffa modificata ricalcola il prezzo di tutte le connessioni salvate.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>Il database ha rifiutato queste righe del registro delle connessioni; non sono state importate:

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Inserire tutti i dati necessari per la connessione al database.
Non lasciare campi vuoti!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Aggiornamento del database</translation>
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
        <translation>Utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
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
        <translation>Nessun programma è riuscito ad aprire il collegamento &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>Il desktop non dispone di un programma adatto, come un browser web o un programma di posta elettronica.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>Impossibile aprire &quot;%1&quot;: il percorso non esiste.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Nessun programma è riuscito ad aprire &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>Il desktop non dispone di un programma per mostrare le cartelle. È possibile aprire manualmente la cartella &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>Il desktop non dispone di un programma adatto. È possibile aprirlo manualmente dalla cartella &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Esporta Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Apri la cartella di destinazione</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>la cartella di lavoro</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>la cartella del profilo</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>la cartella del Relaymo Manager in esecuzione</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>la cartella del database in uso</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>La password dell&apos;amministratore può contenere solo caratteri del set di caratteri Latin-1. Scegliere un&apos;altra password.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>Impossibile esportare Relaymo Manager in questa cartella: la cartella è %1, la contiene o si trova al suo interno, e l&apos;esportazione sovrascriverebbe file in uso.

Scegliere una destinazione diversa.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verificare i dati inseriti.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>È stata scelta l&apos;esportazione in lettura e scrittura (non in sola lettura).

Tenere presente che le modifiche apportate al database esportato non potranno essere reimportate!</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>Esportazione non riuscita!</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>Relaymo Manager esportato correttamente!

Copiare Relaymo Portable nel seguente percorso per utilizzarlo con il Relaymo Manager Portable esportato:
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
        <translation>Esporta Relaymo Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Esporta in sola lettura</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Password dell&apos;amministratore:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Errata!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importa connessioni</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Seleziona il file delle connessioni</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Apri il file delle connessioni</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>File delle connessioni (connections.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verificare i dati inseriti.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>Impossibile importare le connessioni; non è stato modificato nulla. Il file di log ne indica la causa.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Nessuna nuova connessione importata.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> connessioni importate correttamente.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>Impossibile leggere il file; non è stata importata alcuna connessione.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>Impossibile importare le connessioni: %1. Non è stato modificato nulla.</translation>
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
        <translation>Seleziona il file delle connessioni</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Accesso</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Accesso non riuscito! Riprovare.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>Impossibile verificare la password: %1.</translation>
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
        <translation>Accedere con la password dell&apos;amministratore</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Gestisci preferiti</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Rimuovere davvero questo elemento?</translation>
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
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - questa funzione non è disponibile in Relaymo Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Informazioni sul percorso delle registrazioni di sessione</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>Cartella delle registrazioni di sessione di Relaymo non trovata. Inserire il percorso manualmente.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>Non è memorizzata alcuna password dell&apos;amministratore. Impostare la password prima di proteggere Relaymo Manager con essa.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>Impossibile creare o aprire il file del database in questa posizione:
%1
Scegliere una cartella esistente in cui si dispone dei permessi di scrittura.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>La cartella dei log non esiste:
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>Impossibile salvare le modifiche perché Relaymo Manager è in modalità di sola lettura</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verificare i dati inseriti.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Apri file del database</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>File del database (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Apri la cartella dei log</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Inserire qui sotto i dati del database esistente.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Inserire qui sotto i dati per il nuovo database.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - non è un database valido</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Test di connessione</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Test di connessione non riuscito!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Tenere presente che in Microsoft SQL Server sono necessarie alcune impostazioni fondamentali se si desidera utilizzare Microsoft SQL Server come sistema di database per Relaymo Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Mostra più informazioni</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Messaggio di errore:</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>Creazione del database non riuscita!</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>Impossibile scrivere il file di log in questa cartella:
%1
Scegliere una cartella in cui si dispone dei permessi di scrittura.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>Impossibile scrivere il file delle impostazioni:
%1
Le opzioni non sono state salvate e nessun prezzo è stato ricalcolato. Verificare lo spazio libero su disco e riprovare.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>La tariffa oraria, i nomi dei campi liberi e la protezione con password sono conservati nel database, che non ha potuto salvarli: non sono stati modificati. Le altre opzioni sono state salvate. Consultare il file di log.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>Il driver di SQL Server non può trasmettere una parentesi graffa chiusa seguita da un punto e virgola (&quot;};&quot;).
Modificare il campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>Il driver di SQL Server non può trasmettere una parentesi graffa chiusa seguita da un punto e virgola (&quot;};&quot;).
Modificare il campo &quot;%1&quot; dell&apos;account di accesso SQL-Server con privilegi di amministratore.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>Il database &quot;%1&quot; e il suo account di accesso &quot;%2&quot; sono stati creati sul server &quot;%3&quot; e ora esistono, ma il file delle impostazioni non può essere scritto:
%4
Le opzioni non sono state salvate e nessun prezzo è stato ricalcolato. Il nuovo database è ora indicato in &quot;Usa un database di Relaymo Manager esistente&quot;: non appena il file delle impostazioni potrà essere scritto (verificare lo spazio libero su disco), premere OK per usarlo.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Errore del database</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Non è stato possibile leggere completamente le opzioni: %1. Ciò che non è stato possibile leggere è contrassegnato come tale e non viene salvato.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>lettura non riuscita</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>Le opzioni non sono state salvate: %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>La valuta non è stata eliminata: %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>La valuta &quot;%1&quot; non è stata aggiunta: il database memorizza le valute nel set di caratteri Windows-1252, che non contiene %2. Scrivere la valuta senza questi caratteri.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>La password non è stata impostata: %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (lettura non riuscita)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>La tariffa oraria, i nomi dei campi liberi e la protezione con password sono conservati nel database, che non ha potuto salvarli: %1. Non sono stati modificati; le altre opzioni sono state salvate.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Opzioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Proprietà predefinite</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tariffa oraria:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Elimina valuta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Fatturazione</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Unisci connessioni con interruzione inferiore a:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importazione</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Durata minima della connessione:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Registrazioni di sessione</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Usa il percorso di Relaymo</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Cartella delle registrazioni</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Sistema di database</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>File di database comune</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Attenzione: salvare il file del database su un&apos;unità di rete può danneggiare il database ed è sconsigliato!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;File:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Informazioni importanti sull&apos;uso di Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Usa un database di Relaymo Manager esistente</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Crea un nuovo database di Relaymo Manager</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Inserire qui sotto i dati del database esistente.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>Se&amp;rver:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Esempio: NomeServer\NomeIstanza</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Inserire un account di accesso SQL-Server con privilegi di amministratore per creare un nuovo database.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Inserisci i dati dal database corrente:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Campi liberi</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Assegnare un nome ai campi liberi qui sotto</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Campo 1:</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Campo 5:</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Campo 2:</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Campo 6:</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Campo 3:</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Campo 7:</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Campo 4:</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Campo 8:</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Proteggi Relaymo Manager con password</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Imposta password...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Attiva il log</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Percorso dei log</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Sfoglia...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>A&amp;pri</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partner:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Impossibile cambiare l&apos;ID Relaymo in %1, perché nel database esiste già un partner eliminato con questo ID.

Ripristinare il partner eliminato?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>Impossibile ripristinare il partner
%1
Non è stato modificato nulla.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Il partner
%1
è stato ripristinato.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>lettura non riuscita</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>Impossibile verificare l&apos;ID partner %1: %2.</translation>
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
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partner:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>già assegnato!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo di connessione:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Campo libero 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Campo libero 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Campo libero 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Campo libero 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Campo libero 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Campo libero 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Campo libero 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Campo libero 8:</translation>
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
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Inserisci nota</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Ricalcola</translation>
    </message>
    <message>
        <source>from</source>
        <translation>dal</translation>
    </message>
    <message>
        <source>until</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Raggruppa per:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costi</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commento</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Fare doppio clic per modificare</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Settimana corrente</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mese corrente</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Anno corrente</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nessuno]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verificare i dati inseriti.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>Impossibile salvare il partner; è possibile che un altro partner abbia lo stesso ID partner. Le modifiche sono state mantenute.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>I client Desktop remoto meno recenti ignorano la password e il dominio indicati qui, e alcune impostazioni avanzate non hanno effetto su alcune versioni del client.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partner: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Utente: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>Impossibile salvare i nuovi prezzi. Nessun prezzo è stato modificato; le righe mostrano i prezzi salvati.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Ricalcolo completato correttamente</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>Impossibile salvare il commento: la connessione è stata eliminata da un altro utente.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>La cartella temporanea &quot;%1&quot; non esiste.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Il file non esiste più.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>Non è un file di registrazione.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Fare doppio clic qui per riprodurre il file</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Elimina connessione</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Registrazione del </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>L&apos;elenco delle connessioni è cambiato da quando è stato aperto il menu. Non è stato fatto nulla.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>La registrazione non esiste più.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>La cartella della registrazione non esiste più.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>Non è stato possibile rimuovere la registrazione.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>L&apos;elenco delle connessioni è cambiato da quando è stato aperto il menu. Non è stato eliminato nulla.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>Impossibile salvare il partner: %1. Le modifiche sono state mantenute.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>Impossibile salvare il gruppo di partner: %1. Le modifiche sono state mantenute.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>Il database è in uso da parte di un altro utente; riprovare. Le modifiche sono state mantenute.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>Non è stato possibile rimuovere questi file di registrazione:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>Impossibile salvare le connessioni in &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>Impossibile scrivere la pagina da stampare.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>Impossibile eliminare %n connessione.</numerusform>
            <numerusform>Impossibile eliminare %n connessioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>Impossibile salvare il commento: %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>Rimuovere anche i file .rys appartenenti a questa sessione?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Rimuovere davvero il file %1 dal sistema?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>Impossibile eliminare %n connessione: %1.</numerusform>
            <numerusform>Impossibile eliminare %n connessioni: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>L&apos;ID partner %1 è già assegnato a un altro partner. Le modifiche sono state mantenute.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>È stata eliminata %n connessione.</numerusform>
            <numerusform>Sono state eliminate %n connessioni.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>il database è in uso da parte di un altro utente</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>Non è stato possibile leggere le connessioni: %1. Verranno lette di nuovo appena possibile.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>Non è stato possibile leggere l&apos;elenco delle connessioni; non viene né esportato né stampato.</translation>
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
        <translation>Connessioni</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Raggruppa per:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>dal</translation>
    </message>
    <message>
        <source>until</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tariffa oraria</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Ricalcola</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Stam&amp;pa</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partner</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Desktop remoto</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Usa RDP per connettersi a questo utente</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computer:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utente:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Connetti alla sessione console</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Impostazioni avanzate...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Carica valori predefiniti</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Inserisci nota</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervallo di date</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the expected directory!
Please copy Relaymo Portable to the following directory to make full use of Relaymo Manager Portable:

%1

Relaymo Manager will use a locally installed Relaymo if available.</source>
        <translation>Si sta utilizzando Relaymo Manager Portable, ma Relaymo Portable non è stato trovato nella cartella prevista!
Copiare Relaymo Portable nella seguente cartella per sfruttare appieno Relaymo Manager Portable:

%1

Relaymo Manager utilizzerà un Relaymo installato localmente, se disponibile.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Errore del database</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Connessione al database non riuscita. Verificare la configurazione. Messaggio di errore: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Connesso al database: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Controllo del database non riuscito. Verificare la configurazione.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Errore durante l&apos;accesso al database. Messaggio di errore: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Creazione del database: riuscita</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Database creato correttamente!</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Versione del database non valida: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>Il database deve essere aggiornato alla nuova versione di Relaymo Manager.
Inserire un nome utente e una password autorizzati a modificare il database.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Aggiorna database</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>Il database deve essere aggiornato.
Se il database è condiviso con altri utenti, assicurarsi che utilizzino la stessa versione di Relaymo Manager.

Fare clic su OK per continuare.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Il gruppo corrente è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Questo partner è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Questo partner è stato modificato. Sovrascrivere tali modifiche?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Questo gruppo di partner è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Questo gruppo di partner è stato modificato. Sovrascrivere tali modifiche?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Dati non validi</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Inserire tutti i dati necessari per la connessione al server e per la creazione del database.
Non lasciare campi vuoti!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connessione</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Test di connessione riuscito!</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>Impossibile scrivere il file di log:
%1
Relaymo Manager non terrà alcun log finché non verrà scelta un&apos;altra cartella di log nelle opzioni.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Il file del database &apos;%1&apos; è vuoto.

Il backup più recente accanto a esso è &apos;%2&apos;. Copiarlo al posto del file del database e avviare di nuovo Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>Il file del database &apos;%1&apos; è danneggiato: %2

Relaymo Manager potrebbe non mostrare tutti i suoi dati e le modifiche potrebbero andare perse. Chiudere Relaymo Manager e mettere un backup al posto del file. Backup accanto a esso:
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Non è stato possibile rimuovere il database &quot;%1&quot; dal server; potrebbe esservi ancora presente.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Non è stato possibile rimuovere l&apos;account di accesso &quot;%1&quot; dal server; potrebbe esservi ancora presente.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>Il file di database &apos;%1&apos; manca: un&apos;esportazione in questa cartella è stata interrotta e ha lasciato &apos;%2&apos; accanto.

Rinominare &apos;%2&apos; in &apos;%3&apos; e avviare di nuovo Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Il file del database &apos;%1&apos; non contiene alcuna tabella di Relaymo Manager.

Il backup più recente accanto a esso è &apos;%2&apos;. Copiarlo al posto del file del database e avviare di nuovo Relaymo Manager.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>il server, il database, il nome di accesso o la password contengono &quot;};&quot;, che il driver ODBC non può trasmettere invariato.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>La connessione al server si è interrotta durante questo passaggio: %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Questo passaggio non è riuscito: %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>Ciò che questo tentativo aveva creato sul server è stato rimosso.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Tutto il resto che questo tentativo aveva creato sul server è stato rimosso.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Questo tentativo non ha creato nulla sul server.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Impossibile creare il database. Errore interno. Contattare l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>Impossibile connettersi al database master del server.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>verifica se il database &quot;%1&quot; e l&apos;account di accesso &quot;%2&quot; esistono già</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>creazione del database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>creazione dell&apos;account di accesso &quot;%1&quot;</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>passaggio al database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>concessione all&apos;account di accesso &quot;%1&quot; dell&apos;accesso al database &quot;%2&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>assegnazione all&apos;account di accesso &quot;%1&quot; della proprietà del database &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>creazione delle tabelle del database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>copia dei dati attuali nel database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>il database è in uso da parte di un altro utente; riprovare</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>il database ha rifiutato la modifica</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>conferma del nuovo database &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>la connessione al database non è aperta</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>il database non è aperto</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>la connessione al database si è interrotta</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>Il database &apos;%1&apos; è in uso da parte di un altro utente e non può essere letto ora.

Riprovare quando l&apos;altro utente avrà finito, oppure uscire da Relaymo Manager e avviarlo più tardi.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>non è stato possibile leggere il database</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>avvio della transazione</translation>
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
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 colori (8 bit)</translation>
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
        <translation>Qualità massima (32 bit)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Riproduci su questo computer</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Lascia sul computer remoto</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Non riprodurre</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Sul computer locale</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Sul computer remoto</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Solo in modalità schermo intero</translation>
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
        <translation>Banda larga (128 Kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps o superiore)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definito dall&apos;utente</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Connetti sempre, anche se l&apos;autenticazione non riesce</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Non connettere se l&apos;autenticazione non riesce</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Mostra un avviso se l&apos;autenticazione non riesce</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Non usare il gateway TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Rileva automaticamente le impostazioni del gateway TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configura manualmente</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Usa password (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Scegli in seguito</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Impostazioni RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Dimensioni del desktop remoto</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Scegliere le dimensioni del desktop remoto. Trascinare il dispositivo di scorrimento completamente a destra per passare a schermo intero.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Meno</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Più</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Nota: le impostazioni del computer remoto potrebbero ignorare questa impostazione.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Finestra del client</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>La posizione è relativa all&apos;angolo superiore sinistro dello schermo principale. Usare valori negativi o maggiori delle dimensioni dello schermo per fare riferimento ad altri schermi.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Visualizza la barra di connessione in modalità schermo intero</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Ricava le dimensioni della finestra dalle dimensioni del desktop.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Avvia a schermo intero</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Attiva ridimensionamento (adatta il desktop alla finestra invece di usare le barre di scorrimento)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Risorse locali</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Audio del computer remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastiera</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Applica le combinazioni di tasti di Windows (ad esempio ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Dispositivi locali</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Selezionare i dispositivi e le risorse da usare nella sessione remota:</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Unità disco ( &apos;*&apos; per tutte, o elenco come &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Stampanti</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Porte seriali</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Dispositivi Plug &amp;&amp; Play  ( &apos;*&apos; per tutti, o elenco)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Dispositivi POS</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmi</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Avvia un programma</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Avvia il seguente programma alla connessione</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Percorso e nome file del programma:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Avvia nella seguente cartella:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Esperienza</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Prestazioni</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Scegliere la velocità di connessione per ottimizzare le prestazioni.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Consenti quanto segue:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Sfondo del desktop</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Mostra il contenuto della finestra durante il trascinamento</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animazione di menu e finestre</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Memorizzazione nella cache delle bitmap</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Smussatura dei caratteri</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composizione desktop (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Riconnetti se la connessione viene interrotta</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Autenticazione server</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>L&apos;autenticazione verifica che ci si stia connettendo al computer remoto corretto.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Opzioni di autenticazione:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>L&apos;autenticazione potrebbe richiedere l&apos;inserimento del nome completo del computer nella scheda Generale.

Esempio: pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Connessione da qualsiasi luogo</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configurare le opzioni del server gateway di Servizi terminal per connettersi a computer remoti protetti da firewall.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Metodo di autenticazione</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Non usare il server gateway TS per gli indirizzi locali</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Importazione connessioni...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Caricamento...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Reimposta filtro</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuovo partner...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Esiste già un partner con questo ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Controllo remoto Relaymo&amp;body=Salve,
scaricare il seguente software per avviare lo strumento di controllo remoto Relaymo: https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Questo partner è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Questo gruppo di partner è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>Impossibile salvare la modifica: un altro partner ha già l&apos;ID Relaymo %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Il gruppo corrente è stato eliminato da un altro utente.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>Un altro utente ha spostato il gruppo di destinazione sotto un gruppo che si sta spostando.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Aggiungi ai preferiti</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuovo gruppo</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Eliminare davvero questo/questi partner?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Eliminare davvero questo/questi gruppo/i?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Eliminare davvero tutti i gruppi e i partner?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Gestisci preferiti...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>Impossibile avviare Relaymo.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>Il programma &quot;%1&quot; non esiste o non può essere eseguito: %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Tutti i partner</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Partner sconosciuti</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Tutti i partner - filtrati</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Riavviare Relaymo Manager per rendere effettive le modifiche</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Filtra partner</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Tenere aperta la finestra per salvare le modifiche più tardi, oppure scartarle e chiudere.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Tieni aperta la finestra</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Scarta le modifiche e chiudi</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>Impossibile salvare il partner: %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>Non è stato possibile leggere l&apos;elenco dei partner: %1. Verrà letto di nuovo appena possibile.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>Non è stato eliminato nulla: %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Non è stato possibile leggere completamente la selezione: %1. Ciò che non è stato possibile leggere è contrassegnato come tale e non viene salvato.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>Impossibile salvare la modifica: %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>Impossibile leggere i preferiti: %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>Impossibile leggere i dati di connessione del partner: %1. Relaymo non è stato avviato.</translation>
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
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invita</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Ordinamento di gruppi e partner</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Strumenti</translation>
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
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuovo gruppo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuovo partner...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Connetti al partner</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Invita partner</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Ordine crescente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Ordine decrescente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Esporta Manager Portable...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importa connessioni...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opzioni...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>About Relaymo Manager</source>
        <translation>Informazioni su Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Controllo remoto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentazione</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Trasferimento file</translation>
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
        <translation>Non installato</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Relaymo è troppo vecchio oppure non è installato. Visitare il nostro sito web e scaricare una versione aggiornata.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Scarica Relaymo ora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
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
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Selezione automatica della qualità</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Ottimizza qualità</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Ottimizza velocità</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Impostazioni personalizzate</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Imposta password dell&apos;amministratore</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>La password può contenere solo caratteri del set di caratteri Latin-1 (lettere dell&apos;Europa occidentale, cifre e simboli). Scegliere un&apos;altra password.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>Impossibile salvare la password dell&apos;amministratore: %1.</translation>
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
        <translation>Imposta password dell&apos;amministratore</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Password dell&apos;amministratore:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Conferma password:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Errata!</translation>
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
        <translation>&amp;Annulla</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>UserInformation</source>
        <translation>Informazioni per l&apos;utente</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collegamento</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Intestazione</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
