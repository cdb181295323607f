<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>About</name>
    <message>
        <source>Relaymo Manager - About</source>
        <translation>Relaymo Manager - À propos</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nouveau partenaire</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias :</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partenaire :</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Veuillez vérifier vos informations.</translation>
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
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>ID &amp;partenaire :</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Inconnu</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Select Relaymo Directory</source>
        <translation>Sélectionner le répertoire de Relaymo</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Lecture seule)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>OS</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Free field 7</source>
        <translation>Champ libre 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Champ libre 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>Le tarif horaire &quot;%1&quot; des paramètres ne peut pas être lu comme un nombre dans le format numérique de ce système : les connexions sont donc facturées 0. Veuillez saisir à nouveau le tarif horaire sous Outils &gt; Options ; un tarif modifié recalcule le prix de toutes les connexions enregistrées.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>La base de données a refusé ces lignes du journal des connexions ; elles n&apos;ont pas été importées :

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Veuillez saisir toutes les données nécessaires à la connexion à la base de données.
Ne laissez aucun champ vide !</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Mise à jour de la base de données</translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation>Microsoft SQL Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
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
        <translation>Aucun programme n&apos;a pu ouvrir le lien &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>Le bureau ne dispose d&apos;aucun programme pour l&apos;ouvrir, comme un navigateur web ou un logiciel de messagerie.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>Impossible d&apos;ouvrir &quot;%1&quot; : cet emplacement n&apos;existe pas.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Aucun programme n&apos;a pu ouvrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>Le bureau ne dispose d&apos;aucun programme pour afficher les dossiers. Vous pouvez ouvrir vous-même le dossier &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>Le bureau ne dispose d&apos;aucun programme pour l&apos;ouvrir. Vous pouvez l&apos;ouvrir vous-même depuis le dossier &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Exporter Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>le répertoire de travail</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>le dossier du profil</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>le dossier du Relaymo Manager en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>le dossier de la base de données utilisée</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>Le mot de passe administrateur ne peut contenir que des caractères du jeu de caractères Latin-1. Veuillez choisir un autre mot de passe.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>Relaymo Manager ne peut pas être exporté dans ce dossier : ce dossier est %1, le contient ou s&apos;y trouve, et l&apos;exportation écraserait des fichiers en cours d&apos;utilisation.

Veuillez choisir une autre destination.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Vous avez choisi d&apos;exporter en lecture et écriture (pas en lecture seule).

Veuillez noter que les modifications apportées à la base de données exportée ne pourront pas être réimportées !</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>L&apos;exportation a échoué !</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>Relaymo Manager a été exporté avec succès !

Copiez Relaymo Portable à l&apos;emplacement suivant pour l&apos;utiliser avec votre Relaymo Manager Portable exporté :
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
        <translation>Exporter Relaymo Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destination :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Exporter en lecture seule</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Mot de passe administrateur :</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorrect !</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importer des connexions</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Sélectionner le fichier de connexions</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Ouvrir le fichier de connexions</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Fichier de connexions (connections.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>Les connexions n&apos;ont pas pu être importées ; rien n&apos;a été modifié. Le fichier journal en indique la cause.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Aucune nouvelle connexion importée.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> connexions importées avec succès.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>Le fichier n&apos;a pas pu être lu ; aucune connexion n&apos;a été importée.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>Les connexions n&apos;ont pas pu être importées : %1. Rien n&apos;a été modifié.</translation>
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
        <translation>Sélectionner le fichier de connexions</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Échec de la connexion ! Veuillez réessayer.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>Le mot de passe n&apos;a pas pu être vérifié : %1.</translation>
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
        <translation>Veuillez vous connecter avec votre mot de passe administrateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Gérer les favoris</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Voulez-vous vraiment retirer cet élément ?</translation>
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
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - cette fonction n&apos;est pas disponible avec Relaymo Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Information sur le chemin des enregistrements de session</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>Le dossier des enregistrements de session de Relaymo est introuvable. Veuillez saisir ce chemin manuellement.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>Aucun mot de passe administrateur n&apos;est enregistré. Veuillez définir le mot de passe avant de protéger Relaymo Manager avec celui-ci.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>Le fichier de base de données ne peut pas être créé ou ouvert à cet emplacement :
%1
Veuillez choisir un dossier existant dans lequel vous avez le droit d&apos;écrire.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>Le dossier de journalisation n&apos;existe pas :
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>Les modifications n&apos;ont pas pu être enregistrées car Relaymo Manager est en mode lecture seule</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Ouvrir le fichier de base de données</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Fichier de base de données (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Ouvrir le dossier de journalisation</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Veuillez saisir ci-dessous les informations de votre base de données existante.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Veuillez saisir ci-dessous les informations de la nouvelle base de données.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - n&apos;est pas une base de données valide</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Test de connexion</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>Le test de connexion a échoué !</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Veuillez noter que certains paramètres essentiels sont nécessaires dans Microsoft SQL Server si vous souhaitez utiliser Microsoft SQL Server comme système de base de données pour Relaymo Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Afficher plus d&apos;informations</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Message d&apos;erreur :</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>La création de la base de données a échoué !</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>Le fichier journal ne peut pas être écrit dans ce dossier :
%1
Veuillez choisir un dossier dans lequel vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>Le fichier de paramètres ne peut pas être écrit :
%1
Les options n&apos;ont pas été enregistrées et aucun prix n&apos;a été recalculé. Veuillez vérifier l&apos;espace disque disponible et réessayer.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>Le tarif horaire, les noms des champs libres et la protection par mot de passe sont conservés dans la base de données, qui n&apos;a pas pu les enregistrer : ils n&apos;ont pas été modifiés. Les autres options ont été enregistrées. Veuillez consulter le fichier journal.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>Le pilote SQL Server ne peut pas transmettre une accolade fermante suivie d&apos;un point-virgule (&quot;};&quot;).
Veuillez modifier le champ &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>Le pilote SQL Server ne peut pas transmettre une accolade fermante suivie d&apos;un point-virgule (&quot;};&quot;).
Veuillez modifier le champ &quot;%1&quot; de l&apos;identifiant SQL-Server disposant de droits d&apos;administrateur.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>La base de données &quot;%1&quot; et son identifiant &quot;%2&quot; ont été créés sur le serveur &quot;%3&quot; et y existent désormais, mais le fichier de paramètres ne peut pas être écrit :
%4
Les options n&apos;ont pas été enregistrées et aucun prix n&apos;a été recalculé. La nouvelle base de données est maintenant affichée sous &quot;Utiliser une base de données Relaymo Manager existante&quot; : dès que le fichier de paramètres peut être écrit (veuillez vérifier l&apos;espace disque libre), appuyez sur OK pour l&apos;utiliser.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Les options n&apos;ont pas pu être lues entièrement : %1. Ce qui n&apos;a pas pu être lu est signalé comme tel et n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>Les options n&apos;ont pas été enregistrées : %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>La devise n&apos;a pas été supprimée : %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>La devise &quot;%1&quot; n&apos;a pas été ajoutée : la base de données enregistre les devises dans le jeu de caractères Windows-1252, qui ne contient pas %2. Veuillez écrire la devise sans ces caractères.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>Le mot de passe n&apos;a pas été défini : %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (n&apos;a pas pu être lu)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>Le tarif horaire, les noms des champs libres et la protection par mot de passe sont conservés dans la base de données, qui n&apos;a pas pu les enregistrer : %1. Ils n&apos;ont pas été modifiés ; les autres options ont été enregistrées.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Propriétés par défaut</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tarif horaire :</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Supprimer la devise</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facturation</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Fusionner les connexions dont l&apos;interruption est inférieure à :</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Durée minimale de connexion :</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Enregistrements de session</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Utiliser le chemin de Relaymo</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Système de base de données</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Fichier de base de données commun</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Attention : l&apos;enregistrement du fichier de base de données sur un lecteur réseau peut endommager la base de données et n&apos;est pas recommandé !</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Informations importantes sur l&apos;utilisation de Microsoft SQL-Server !&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Utiliser une base de données Relaymo Manager existante</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Créer une nouvelle base de données Relaymo Manager</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Veuillez saisir ci-dessous les informations de votre base de données existante.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Exemple : NomServeur\NomInstance</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de données :</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Veuillez saisir un identifiant SQL-Server disposant de droits d&apos;administrateur pour créer une nouvelle base de données.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Reprendre les données de la base de données actuelle :</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Champs libres</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Nommez vos champs libres ci-dessous</translation>
    </message>
    <message>
        <source>Field 1:</source>
        <translation>Champ 1 :</translation>
    </message>
    <message>
        <source>Field 5:</source>
        <translation>Champ 5 :</translation>
    </message>
    <message>
        <source>Field 2:</source>
        <translation>Champ 2 :</translation>
    </message>
    <message>
        <source>Field 6:</source>
        <translation>Champ 6 :</translation>
    </message>
    <message>
        <source>Field 3:</source>
        <translation>Champ 3 :</translation>
    </message>
    <message>
        <source>Field 7:</source>
        <translation>Champ 7 :</translation>
    </message>
    <message>
        <source>Field 4:</source>
        <translation>Champ 4 :</translation>
    </message>
    <message>
        <source>Field 8:</source>
        <translation>Champ 8 :</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Protéger Relaymo Manager par mot de passe</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Définir le mot de passe...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Activer la journalisation</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Chemin du journal</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>O&amp;uvrir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>OptionsPartner</name>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partenaire :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>L&apos;ID Relaymo ne peut pas être remplacé par %1, car un partenaire supprimé possédant cet ID existe déjà dans la base de données.

Voulez-vous restaurer le partenaire supprimé ?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>Le partenaire
%1
n&apos;a pas pu être restauré. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>Le partenaire
%1
a été restauré.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>L&apos;ID partenaire %1 n&apos;a pas pu être vérifié : %2.</translation>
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
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID partenaire :</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>déjà attribué !</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Type de connexion :</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Champ libre 1 :</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Champ libre 2 :</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Champ libre 3 :</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Champ libre 4 :</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Champ libre 5 :</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Champ libre 6 :</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Champ libre 7 :</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Champ libre 8 :</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Insérer une &amp;note</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalculer</translation>
    </message>
    <message>
        <source>from</source>
        <translation>du</translation>
    </message>
    <message>
        <source>until</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Double-cliquer pour modifier</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Semaine en cours</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mois en cours</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Année en cours</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Aucun]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Veuillez vérifier votre saisie.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>Le partenaire n&apos;a pas pu être enregistré ; un autre partenaire possède peut-être le même ID partenaire. Vos modifications ont été conservées.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>Les anciens clients Bureau à distance ignorent le mot de passe et le domaine indiqués ici, et certains paramètres avancés sont sans effet sur certaines versions du client.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Partenaire : </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Utilisateur : </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Récapitulatif</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>Les nouveaux prix n&apos;ont pas pu être enregistrés. Aucun prix n&apos;a été modifié ; les lignes affichent les prix enregistrés.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Recalcul terminé avec succès</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>Le commentaire n&apos;a pas pu être enregistré : la connexion a été supprimée par un autre utilisateur.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>Le dossier temporaire &quot;%1&quot; n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>Le fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Double-cliquer ici pour lire le fichier</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Supprimer la connexion</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Enregistrement du </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>La liste des connexions a changé depuis l&apos;ouverture du menu. Rien n&apos;a été fait.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>L&apos;enregistrement n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>Le dossier de l&apos;enregistrement n&apos;existe plus.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>L&apos;enregistrement n&apos;a pas pu être supprimé.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>La liste des connexions a changé depuis l&apos;ouverture du menu. Rien n&apos;a été supprimé.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>Le partenaire n&apos;a pas pu être enregistré : %1. Vos modifications ont été conservées.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>Le groupe de partenaires n&apos;a pas pu être enregistré : %1. Vos modifications ont été conservées.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>La base de données est utilisée par un autre utilisateur ; réessayez. Vos modifications ont été conservées.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>Ces fichiers d&apos;enregistrement n&apos;ont pas pu être supprimés :</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>Les connexions n&apos;ont pas pu être enregistrées dans &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>La page à imprimer n&apos;a pas pu être écrite.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>%n connexion n&apos;a pas pu être supprimée.</numerusform>
            <numerusform>%n connexions n&apos;ont pas pu être supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>Le commentaire n&apos;a pas pu être enregistré : %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>Voulez-vous aussi supprimer les fichiers .rys appartenant à cette session ?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Voulez-vous vraiment supprimer le fichier %1 de votre système ?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>%n connexion n&apos;a pas pu être supprimée : %1.</numerusform>
            <numerusform>%n connexions n&apos;ont pas pu être supprimées : %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>L&apos;ID partenaire %1 est déjà attribué à un autre partenaire. Vos modifications ont été conservées.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>%n connexion a été supprimée.</numerusform>
            <numerusform>%n connexions ont été supprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>la base de données est utilisée par un autre utilisateur</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>Les connexions n&apos;ont pas pu être lues : %1. Elles seront relues dès que possible.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>La liste des connexions n&apos;a pas pu être lue ; elle n&apos;est ni exportée ni imprimée.</translation>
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
        <translation>Connexions</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Regrouper par :</translation>
    </message>
    <message>
        <source>from</source>
        <translation>du</translation>
    </message>
    <message>
        <source>until</source>
        <translation>au</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarif horaire</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalculer</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Partenaire</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Bureau à distance</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Utiliser RDP pour se connecter à cet utilisateur</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Ordinateur :</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilisateur :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domaine :</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Se connecter à la session console</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Paramètres avancés...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Charger les valeurs par défaut</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Insérer une &amp;note</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Période</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the expected directory!
Please copy Relaymo Portable to the following directory to make full use of Relaymo Manager Portable:

%1

Relaymo Manager will use a locally installed Relaymo if available.</source>
        <translation>Vous utilisez Relaymo Manager Portable, mais Relaymo Portable est introuvable dans le répertoire prévu !
Veuillez copier Relaymo Portable dans le répertoire suivant pour profiter pleinement de Relaymo Manager Portable :

%1

Relaymo Manager utilisera un Relaymo installé localement, s&apos;il en existe un.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erreur de base de données</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>La connexion à la base de données a échoué. Veuillez vérifier votre configuration. Message d&apos;erreur : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Connecté à la base de données : %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>La vérification de la base de données a échoué. Veuillez vérifier votre configuration.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Erreur lors de l&apos;accès à la base de données. Message d&apos;erreur : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Création de la base de données : réussie</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>La base de données a été créée avec succès !</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Version de base de données non valide : %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>La base de données doit être mise à jour pour la nouvelle version de Relaymo Manager.
Veuillez saisir un nom d&apos;utilisateur et un mot de passe autorisés à modifier la base de données.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Mettre à jour la base de données</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>Votre base de données doit être mise à jour.
Si vous partagez la base de données avec d&apos;autres utilisateurs, assurez-vous qu&apos;ils utilisent la même version de Relaymo Manager.

Cliquez sur OK pour continuer.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Le groupe actuel a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Ce partenaire a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Ce partenaire a été modifié. Voulez-vous écraser ces modifications ?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Ce groupe de partenaires a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Ce groupe de partenaires a été modifié. Voulez-vous écraser ces modifications ?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Saisie incorrecte</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Veuillez saisir toutes les données nécessaires à la connexion au serveur et à la création de la base de données.
Ne laissez aucun champ vide !</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>Le test de connexion a réussi !</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>Le fichier journal ne peut pas être écrit :
%1
Relaymo Manager ne tient aucun journal tant qu&apos;un autre dossier de journalisation n&apos;est pas choisi dans les options.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Le fichier de base de données &apos;%1&apos; est vide.

La sauvegarde la plus récente à côté de lui est &apos;%2&apos;. Veuillez en placer une copie à la place du fichier de base de données et redémarrer Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>Le fichier de base de données &apos;%1&apos; est endommagé : %2

Relaymo Manager risque de ne pas afficher toutes ses données, et des modifications peuvent être perdues. Veuillez fermer Relaymo Manager et placer une sauvegarde à la place du fichier. Sauvegardes à côté de lui :
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>La base de données &quot;%1&quot; n&apos;a pas pu être supprimée du serveur et s&apos;y trouve peut-être encore.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>L&apos;identifiant de connexion &quot;%1&quot; n&apos;a pas pu être supprimé du serveur et s&apos;y trouve peut-être encore.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>Le fichier de base de données &apos;%1&apos; est absent : une exportation vers ce dossier a été interrompue et a laissé &apos;%2&apos; à côté.

Renommez &apos;%2&apos; en &apos;%3&apos; et redémarrez Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>Le fichier de base de données &apos;%1&apos; ne contient aucune table de Relaymo Manager.

La sauvegarde la plus récente à côté de lui est &apos;%2&apos;. Veuillez en placer une copie à la place du fichier de base de données et redémarrer Relaymo Manager.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>le serveur, la base de données, l&apos;identifiant ou le mot de passe contient &quot;};&quot;, que le pilote ODBC ne peut pas transmettre tel quel.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>La connexion au serveur a été perdue pendant cette étape : %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Cette étape a échoué : %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>Ce que cette tentative avait créé sur le serveur a été supprimé.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Tout ce que cette tentative avait créé d&apos;autre sur le serveur a été supprimé.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Cette tentative n&apos;a rien créé sur le serveur.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Impossible de créer la base de données. Erreur interne. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>Impossible de se connecter à la base de données master du serveur.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>vérification de l&apos;existence de la base de données &quot;%1&quot; et de l&apos;identifiant de connexion &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>création de la base de données &quot;%1&quot;</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>création de l&apos;identifiant de connexion &quot;%1&quot;</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>passage à la base de données &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>attribution à l&apos;identifiant de connexion &quot;%1&quot; de l&apos;accès à la base de données &quot;%2&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>désignation de l&apos;identifiant de connexion &quot;%1&quot; comme propriétaire de la base de données &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>création des tables de la base de données &quot;%1&quot;</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>copie des données actuelles dans la base de données &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>la base de données est utilisée par un autre utilisateur ; réessayez</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>la base de données a refusé la modification</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>validation de la nouvelle base de données &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>la connexion à la base de données n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>la base de données n&apos;est pas ouverte</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>la connexion à la base de données a été perdue</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>La base de données &apos;%1&apos; est utilisée par un autre utilisateur et ne peut pas être lue pour le moment.

Réessayez lorsque l&apos;autre utilisateur aura terminé, ou quittez Relaymo Manager et démarrez-le plus tard.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>la base de données n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>ouverture de la transaction</translation>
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
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 couleurs (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Haute densité (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Haute densité (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Couleurs vraies (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Qualité optimale (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Lire sur cet ordinateur</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Laisser sur l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Ne pas lire</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>Sur l&apos;ordinateur local</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>Sur l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>En mode plein écran uniquement</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Modem (28,8 Kbit/s)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Modem (56 Kbit/s)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Haut débit (128 Kbit/s - 1,5 Mbit/s)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>Réseau local (10 Mbit/s ou plus)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Défini par l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Toujours se connecter, même si l&apos;authentification échoue</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Ne pas se connecter si l&apos;authentification échoue</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Afficher un avertissement si l&apos;authentification échoue</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Ne pas utiliser de passerelle TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Détecter automatiquement les paramètres de la passerelle TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configurer manuellement</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Utiliser un mot de passe (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Carte à puce</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Choisir plus tard</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Paramètres RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Taille du bureau à distance</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Choisissez la taille de votre bureau à distance. Faites glisser le curseur complètement à droite pour passer en plein écran.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Moins</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Remarque : les paramètres de l&apos;ordinateur distant peuvent remplacer ce paramètre.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Fenêtre du client</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>La position est relative au coin supérieur gauche de votre écran principal. Utilisez des valeurs négatives ou supérieures à la taille de votre écran pour désigner d&apos;autres écrans.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Afficher la barre de connexion en mode plein écran</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Déduire la taille de la fenêtre de la taille du bureau.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Démarrer en plein écran</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Activer la mise à l&apos;échelle (adapter le bureau à la fenêtre au lieu d&apos;utiliser des barres de défilement)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Ressources locales</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Son de l&apos;ordinateur distant</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Appliquer les combinaisons de touches Windows (par exemple ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Périphériques locaux</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Sélectionnez les périphériques et ressources que vous souhaitez utiliser dans votre session à distance :</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Lecteurs ( &apos;*&apos; pour tous, ou liste comme &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Ports série</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Cartes à puce</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Périphériques Plug &amp;&amp; Play  ( &apos;*&apos; pour tous, ou liste)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Périphériques de point de vente</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Démarrer un programme</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Démarrer le programme suivant lors de la connexion</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Chemin et nom de fichier du programme :</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Démarrer dans le dossier suivant :</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Performances</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Choisissez la vitesse de votre connexion pour optimiser les performances.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Autoriser les éléments suivants :</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Arrière-plan du bureau</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Afficher le contenu de la fenêtre pendant le déplacement</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animation des menus et des fenêtres</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Mise en cache des bitmaps</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Lissage des polices</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composition du bureau (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Se reconnecter si la connexion est interrompue</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Authentification du serveur</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>L&apos;authentification vérifie que vous vous connectez au bon ordinateur distant.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Options d&apos;authentification :</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>L&apos;authentification peut nécessiter la saisie d&apos;un nom d&apos;ordinateur complet dans l&apos;onglet Général.

Exemple : pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Se connecter depuis n&apos;importe où</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configurez les options du serveur passerelle des services Terminal Server pour vous connecter à des ordinateurs distants situés derrière des pare-feu.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Méthode d&apos;authentification</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Ne pas utiliser le serveur passerelle TS pour les adresses locales</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Importation de connexions...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Réinitialiser le filtre</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nouveau partenaire...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Il existe déjà un partenaire avec cet ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Contrôle à distance Relaymo&amp;body=Bonjour,
Veuillez télécharger le logiciel suivant pour lancer l&apos;outil de contrôle à distance Relaymo : https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Ce partenaire a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Ce groupe de partenaires a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>La modification n&apos;a pas pu être enregistrée : un autre partenaire possède déjà l&apos;ID Relaymo %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Le groupe actuel a été supprimé par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>Un autre utilisateur a déplacé le groupe cible sous un groupe que vous êtes en train de déplacer.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nouveau groupe</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Voulez-vous vraiment supprimer ce(s) partenaire(s) ?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Voulez-vous vraiment supprimer ce(s) groupe(s) ?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Voulez-vous vraiment supprimer tous les groupes et partenaires ?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Gérer les favoris...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>Relaymo n&apos;a pas pu être démarré.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>Le programme &quot;%1&quot; est manquant ou ne peut pas être exécuté : %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Tous les partenaires</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Partenaires inconnus</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Tous les partenaires - filtré</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Veuillez redémarrer Relaymo Manager pour que les modifications prennent effet</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Filtrer les partenaires</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Laissez la fenêtre ouverte pour enregistrer les modifications plus tard, ou abandonnez-les et fermez.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Laisser la fenêtre ouverte</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Abandonner les modifications et fermer</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>Le partenaire n&apos;a pas pu être enregistré : %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>La liste des partenaires n&apos;a pas pu être lue : %1. Elle sera relue dès que possible.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>Rien n&apos;a été supprimé : %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>La sélection n&apos;a pas pu être lue entièrement : %1. Ce qui n&apos;a pas pu être lu est signalé comme tel et n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>La modification n&apos;a pas pu être enregistrée : %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>Les favoris n&apos;ont pas pu être lus : %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>Les données de connexion du partenaire n&apos;ont pas pu être lues : %1. Relaymo n&apos;a pas été démarré.</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Inviter</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Tri des groupes et partenaires</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Outils</translation>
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
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nouveau groupe...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nouveau partenaire...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Se connecter au partenaire</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Inviter un partenaire</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>&amp;Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Exporter Manager Portable...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importer des connexions...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About Relaymo Manager</source>
        <translation>À propos de Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Contrôle à distance</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transfert de fichiers</translation>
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
        <translation>Non installé</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Votre Relaymo est trop ancien ou n&apos;est pas installé. Veuillez visiter notre site web et télécharger une version à jour.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Télécharger Relaymo maintenant&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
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
        <translation>Description</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Sélection automatique de la qualité</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Optimiser la qualité</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Optimiser la vitesse</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Paramètres personnalisés</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Définir le mot de passe administrateur</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>Le mot de passe ne peut contenir que des caractères du jeu de caractères Latin-1 (lettres d&apos;Europe occidentale, chiffres et signes). Veuillez choisir un autre mot de passe.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>Le mot de passe administrateur n&apos;a pas pu être enregistré : %1.</translation>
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
        <translation>Définir le mot de passe administrateur</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Mot de passe administrateur :</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorrect !</translation>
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
        <translation>&amp;Annuler</translation>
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
        <translation>Titre</translation>
    </message>
    <message>
        <source>UserInformation</source>
        <translation>Informations utilisateur</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
