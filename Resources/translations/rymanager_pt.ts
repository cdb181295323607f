<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>About</name>
    <message>
        <source>Relaymo Manager - About</source>
        <translation>Relaymo Manager - Acerca de</translation>
    </message>
</context>
<context>
    <name>AboutClass</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body style=&quot;font-size:8pt;&quot;&gt;&lt;p&gt;&lt;span style=&quot;font-size:8pt; font-weight:600;&quot;&gt;Relaymo Manager&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Novo parceiro</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID do parceiro:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Please verify your details.</source>
        <translation>Verifique os seus dados.</translation>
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
        <translation>&amp;ID do parceiro:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Desconhecido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>AppSettings</name>
    <message>
        <source>Select Relaymo Directory</source>
        <translation>Selecionar a pasta do Relaymo</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Só de leitura)</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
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
        <translation>Campo livre 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Campo livre 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>A tarifa horária &quot;%1&quot; nas definições não pode ser lida como número no formato numérico deste sistema, pelo que as ligações são valorizadas a 0. Introduza novamente a tarifa horária em Ferramentas &gt; Opções; uma tarifa alterada recalcula o preço de todas as ligações guardadas.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>A base de dados recusou estas linhas do registo de ligações; não foram importadas:

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Dados incorretos</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Introduza todos os dados necessários para ligar à base de dados.
Não deixe nenhum campo vazio!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Atualização da base de dados</translation>
    </message>
    <message>
        <source>Microsoft SQL Server</source>
        <translation>Microsoft SQL Server</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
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
        <translation>Nenhum programa conseguiu abrir a hiperligação &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>O ambiente de trabalho não tem nenhum programa para o abrir, como um navegador Web ou um programa de correio eletrónico.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>Não foi possível abrir &quot;%1&quot;: o caminho não existe.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Nenhum programa conseguiu abrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>O ambiente de trabalho não tem nenhum programa para mostrar pastas. Pode abrir manualmente a pasta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>O ambiente de trabalho não tem nenhum programa para o abrir. Pode abri-lo manualmente a partir da pasta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ExportManagerForm</name>
    <message>
        <source>Export manager</source>
        <translation>Exportar Manager</translation>
    </message>
    <message>
        <source>Open destination folder</source>
        <translation>Abrir pasta de destino</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>a pasta de trabalho</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>a pasta do perfil</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>a pasta do Relaymo Manager em execução</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>a pasta da base de dados em utilização</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>A palavra-passe de administrador só pode conter caracteres do conjunto de caracteres Latin-1. Escolha outra palavra-passe.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>Não é possível exportar o Relaymo Manager para esta pasta: a pasta coincide com %1, contém-na ou encontra-se dentro dela, e a exportação substituiria ficheiros em utilização.

Escolha outro destino.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados introduzidos.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Optou por exportar com leitura e escrita (não só de leitura).

Tenha em atenção que não é possível reimportar as alterações feitas na base de dados exportada!</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>A exportação não foi bem-sucedida!</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>O Relaymo Manager foi exportado com êxito!

Copie o Relaymo Portable para a seguinte localização para o utilizar com o Relaymo Manager Portable exportado:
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
        <translation>Exportar o Relaymo Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Exportar só de leitura</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Palavra-passe de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar palavra-passe:</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorreta!</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ImportConnectionsForm</name>
    <message>
        <source>Import connections</source>
        <translation>Importar ligações</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Selecionar ficheiro de ligações</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Open connection file</source>
        <translation>Abrir ficheiro de ligações</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Ficheiro de ligações (connections.txt);;Todos os ficheiros (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados introduzidos.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>Não foi possível importar as ligações; nada foi alterado. O ficheiro de registo indica a causa.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>Nenhuma ligação nova importada.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> ligações importadas com êxito.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>Não foi possível ler o ficheiro; não foi importada nenhuma ligação.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>Não foi possível importar as ligações: %1. Nada foi alterado.</translation>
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
        <translation>Selecionar ficheiro de ligações</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>LoginForm</name>
    <message>
        <source>Login</source>
        <translation>Início de sessão</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>Falha no início de sessão! Tente novamente.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>Não foi possível verificar a palavra-passe: %1.</translation>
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
        <translation>Inicie sessão com a sua palavra-passe de administrador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>ManageFavoritesForm</name>
    <message>
        <source>Manage favorites</source>
        <translation>Gerir favoritos</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>Pretende mesmo remover este item?</translation>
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
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - esta funcionalidade não está disponível no Relaymo Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Informação sobre o caminho das gravações de sessões</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>A pasta de gravações de sessões do Relaymo não foi encontrada. Introduza o caminho manualmente.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>Não está guardada nenhuma palavra-passe de administrador. Defina a palavra-passe antes de proteger o Relaymo Manager com ela.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>Não é possível criar nem abrir o ficheiro da base de dados neste local:
%1
Escolha uma pasta existente na qual tenha permissão de escrita.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>A pasta de registo não existe:
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>Não foi possível guardar as alterações porque o Relaymo Manager está em modo só de leitura</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados introduzidos.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Abrir ficheiro da base de dados</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Ficheiro de base de dados (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Abrir pasta de registo</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Introduza abaixo as informações da sua base de dados existente.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Introduza abaixo as informações da nova base de dados.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - não é uma base de dados válida</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Teste de ligação</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>O teste de ligação falhou!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Tenha em atenção que são necessárias algumas definições importantes no Microsoft SQL Server se pretender utilizar o Microsoft SQL Server como sistema de base de dados do Relaymo Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Mostrar mais informações</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensagem de erro:</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>A criação da base de dados falhou!</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>Não é possível escrever o ficheiro de registo nesta pasta:
%1
Escolha uma pasta onde possa escrever.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>Não é possível escrever o ficheiro de definições:
%1
As opções não foram guardadas e nenhum preço foi recalculado. Verifique o espaço livre em disco e tente novamente.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>A tarifa horária, os nomes dos campos livres e a proteção por palavra-passe são guardados na base de dados, que não os conseguiu guardar: não foram alterados. As restantes opções foram guardadas. Consulte o ficheiro de registo.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>O driver do SQL Server não consegue transmitir uma chaveta de fecho seguida de ponto e vírgula (&quot;};&quot;).
Altere o campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>O driver do SQL Server não consegue transmitir uma chaveta de fecho seguida de ponto e vírgula (&quot;};&quot;).
Altere o campo &quot;%1&quot; do início de sessão do SQL-Server com privilégios de administrador.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>A base de dados &quot;%1&quot; e o respetivo início de sessão &quot;%2&quot; foram criados no servidor &quot;%3&quot; e existem agora lá, mas o ficheiro de definições não pode ser escrito:
%4
As opções não foram guardadas e nenhum preço foi recalculado. A nova base de dados aparece agora em &quot;Utilizar uma base de dados existente do Relaymo Manager&quot;: assim que o ficheiro de definições puder ser escrito (verifique o espaço livre em disco), prima OK para a utilizar.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Erro da base de dados</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Não foi possível ler as opções por completo: %1. O que não foi possível ler está assinalado como tal e não é guardado.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>não foi possível ler</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>As opções não foram guardadas: %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>A moeda não foi eliminada: %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>A moeda &quot;%1&quot; não foi adicionada: a base de dados guarda as moedas no conjunto de caracteres Windows-1252, que não contém %2. Escreva a moeda sem estes caracteres.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>A palavra-passe não foi definida: %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (não foi possível ler)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>A tarifa horária, os nomes dos campos livres e a proteção por palavra-passe são guardados na base de dados, que não os conseguiu guardar: %1. Não foram alterados; as restantes opções foram guardadas.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Opções</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Propriedades predefinidas</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tarifa horária:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Eliminar moeda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de ligação:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faturação</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Unir ligações com interrupção inferior a:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importação</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Duração mínima da ligação:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Gravações de sessões</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Utilizar o caminho do Relaymo</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Pasta para gravações</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Sistema de base de dados</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Ficheiro de base de dados comum</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Aviso: guardar o ficheiro da base de dados numa unidade de rede pode danificar a base de dados e não é recomendado!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Ficheiro:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;Informações importantes sobre a utilização do Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Utilizar uma base de dados existente do Relaymo Manager</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Criar uma nova base de dados do Relaymo Manager</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Introduza abaixo as informações da sua base de dados existente.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Exemplo: NomeDoServidor\NomeDaInstância</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de dados:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Introduza um início de sessão do SQL-Server com privilégios de administrador para criar uma nova base de dados.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Inserir dados da base de dados atual:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Testar ligação</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Campos livres</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Atribua abaixo nomes aos seus campos livres</translation>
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
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Proteger o Relaymo Manager com palavra-passe</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Definir palavra-passe...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Ativar registo</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Caminho do registo</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>O&amp;pen</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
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
        <translation>ID do parceiro:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de ligação:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>Não é possível alterar o ID Relaymo para %1, porque já existe na base de dados um parceiro eliminado com este ID.

Pretende restaurar o parceiro eliminado?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>O parceiro
%1
não pôde ser restaurado. Nada foi alterado.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>O parceiro
%1
foi restaurado.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>não foi possível ler</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>Não foi possível verificar o ID do parceiro %1: %2.</translation>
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
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID do parceiro:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>já atribuído!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de ligação:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Campo livre 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Campo livre 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Campo livre 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Campo livre 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Campo livre 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Campo livre 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Campo livre 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Campo livre 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>Partner</source>
        <translation>Parceiro</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Inserir &amp;nota</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>until</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Custos</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilizador</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Faça duplo clique para editar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Semana atual</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mês atual</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Ano atual</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Nenhum]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Verifique os dados introduzidos.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>Não foi possível guardar o parceiro; é possível que o ID do parceiro já pertença a outro parceiro. As suas alterações foram mantidas.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>Os clientes de Ambiente de Trabalho Remoto mais antigos ignoram a palavra-passe e o domínio aqui indicados, e algumas definições avançadas não têm efeito em determinadas versões do cliente.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Parceiro: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Utilizador: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>Não foi possível guardar os novos preços. Nenhum preço foi alterado; as linhas mostram os preços guardados.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Recálculo concluído com êxito</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>Não foi possível guardar o comentário: a ligação foi eliminada por outro utilizador.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>A pasta temporária &quot;%1&quot; não existe.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>O ficheiro já não existe.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>Não é um ficheiro de gravação.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Faça duplo clique aqui para reproduzir o ficheiro</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Eliminar ligação</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Gravação de </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>A lista de ligações mudou desde que o menu foi aberto. Nada foi feito.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>A gravação já não existe.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>A pasta da gravação já não existe.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>Não foi possível remover a gravação.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>A lista de ligações mudou desde que o menu foi aberto. Nada foi eliminado.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>Não foi possível guardar o parceiro: %1. As suas alterações foram mantidas.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>Não foi possível guardar o grupo de parceiros: %1. As suas alterações foram mantidas.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>A base de dados está a ser utilizada por outro utilizador; tente novamente. As suas alterações foram mantidas.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>Não foi possível remover estes ficheiros de gravação:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>Não foi possível guardar as ligações em &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>Não foi possível escrever a página a imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>Não foi possível eliminar %n ligação.</numerusform>
            <numerusform>Não foi possível eliminar %n ligações.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>Não foi possível guardar o comentário: %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>Pretende remover também os ficheiros .rys pertencentes a esta sessão?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>Pretende mesmo remover o ficheiro %1 do seu sistema?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>Não foi possível eliminar %n ligação: %1.</numerusform>
            <numerusform>Não foi possível eliminar %n ligações: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>O ID do parceiro %1 já está atribuído a outro parceiro. As suas alterações foram mantidas.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>Foi eliminada %n ligação.</numerusform>
            <numerusform>Foram eliminadas %n ligações.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>a base de dados está a ser utilizada por outro utilizador</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>Não foi possível ler as ligações: %1. Serão lidas novamente assim que possível.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>Não foi possível ler a lista de ligações; não é exportada nem impressa.</translation>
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
        <translation>Ligações</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>de</translation>
    </message>
    <message>
        <source>until</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarifa horária</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Parceiro</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Ambiente de Trabalho Remoto</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Utilizar RDP para ligar a este utilizador</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Computador:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Utilizador:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Palavra-passe:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Domínio:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Ligar à sessão de consola</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Definições avançadas...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Carregar predefinições</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>Inserir &amp;nota</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervalo de datas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the expected directory!
Please copy Relaymo Portable to the following directory to make full use of Relaymo Manager Portable:

%1

Relaymo Manager will use a locally installed Relaymo if available.</source>
        <translation>Está a utilizar o Relaymo Manager Portable, mas o Relaymo Portable não foi encontrado na pasta esperada!
Copie o Relaymo Portable para a seguinte pasta para tirar o máximo partido do Relaymo Manager Portable:

%1

O Relaymo Manager utilizará um Relaymo instalado localmente, se existir.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Erro da base de dados</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Falha na ligação à base de dados. Verifique a sua configuração. Mensagem de erro: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Ligado à base de dados: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Falha na verificação da base de dados. Verifique a sua configuração.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Erro ao aceder à base de dados. Mensagem de erro: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Criar base de dados: êxito</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>Base de dados criada com êxito!</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Versão da base de dados inválida: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>A base de dados tem de ser atualizada para a nova versão do Relaymo Manager.
Introduza um nome de utilizador e uma palavra-passe com permissão para alterar a base de dados.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Atualizar base de dados</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>A sua base de dados tem de ser atualizada.
Se partilhar a base de dados com outros utilizadores, certifique-se de que utilizam a mesma versão do Relaymo Manager.

Clique em OK para continuar.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>O grupo atual foi eliminado por outro utilizador.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Este parceiro foi eliminado por outro utilizador.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Este parceiro foi modificado. Pretende substituir essas alterações?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Este grupo de parceiros foi eliminado por outro utilizador.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Este grupo de parceiros foi modificado. Pretende substituir essas alterações?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Dados incorretos</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Introduza todos os dados necessários para ligar ao servidor e criar a base de dados.
Não deixe nenhum campo vazio!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>O teste de ligação foi bem-sucedido!</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>Não é possível escrever o ficheiro de registo:
%1
O Relaymo Manager não mantém nenhum registo até ser escolhida outra pasta de registo nas opções.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>O ficheiro da base de dados &apos;%1&apos; está vazio.

A cópia de segurança mais recente ao lado dele é &apos;%2&apos;. Coloque uma cópia dela no lugar do ficheiro da base de dados e inicie novamente o Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>O ficheiro da base de dados &apos;%1&apos; está danificado: %2

O Relaymo Manager pode não mostrar todos os seus dados, e as alterações podem perder-se. Feche o Relaymo Manager e coloque uma cópia de segurança no lugar do ficheiro. Cópias de segurança ao lado dele:
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Não foi possível remover a base de dados &quot;%1&quot; do servidor; poderá ainda lá permanecer.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>Não foi possível remover o início de sessão &quot;%1&quot; do servidor; poderá ainda lá permanecer.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>O ficheiro de base de dados &apos;%1&apos; está em falta: uma exportação para esta pasta foi interrompida e deixou &apos;%2&apos; ao lado.

Mude o nome de &apos;%2&apos; para &apos;%3&apos; e inicie novamente o Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>O ficheiro da base de dados &apos;%1&apos; não contém nenhuma tabela do Relaymo Manager.

A cópia de segurança mais recente ao lado dele é &apos;%2&apos;. Coloque uma cópia dela no lugar do ficheiro da base de dados e inicie novamente o Relaymo Manager.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>o servidor, a base de dados, o início de sessão ou a palavra-passe contém &quot;};&quot;, que o controlador ODBC não consegue transmitir sem alterações.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>A ligação ao servidor perdeu-se durante este passo: %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Este passo falhou: %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>O que esta tentativa tinha criado no servidor foi novamente removido.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Tudo o resto que esta tentativa tinha criado no servidor foi novamente removido.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Esta tentativa não criou nada no servidor.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>Não foi possível criar a base de dados. Erro interno. Contacte o suporte.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>Não foi possível ligar à base de dados master do servidor.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>verificar se a base de dados &quot;%1&quot; e o início de sessão &quot;%2&quot; já existem</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>criar a base de dados &quot;%1&quot;</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>criar o início de sessão &quot;%1&quot;</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>mudar para a base de dados &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>dar ao início de sessão &quot;%1&quot; acesso à base de dados &quot;%2&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>tornar o início de sessão &quot;%1&quot; proprietário da base de dados &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>criar as tabelas da base de dados &quot;%1&quot;</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>copiar os dados atuais para a base de dados &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>a base de dados está a ser utilizada por outro utilizador; tente novamente</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>a base de dados recusou a alteração</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>confirmar a nova base de dados &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>a ligação à base de dados não está aberta</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>a base de dados não está aberta</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>a ligação à base de dados perdeu-se</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>A base de dados &apos;%1&apos; está a ser utilizada por outro utilizador e não pode ser lida agora.

Tente novamente quando o outro utilizador terminar, ou saia do Relaymo Manager e inicie-o mais tarde.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>não foi possível ler a base de dados</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>iniciar a transação</translation>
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
        <translation>Ecrã inteiro</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 cores (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Cor de alta qualidade (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Cor de alta qualidade (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Cor verdadeira (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Qualidade máxima (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Reproduzir neste computador</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Deixar no computador remoto</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>Não reproduzir</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>No computador local</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>No computador remoto</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Apenas no modo de ecrã inteiro</translation>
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
        <translation>LAN (10 Mbps ou superior)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido pelo utilizador</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Ligar sempre, mesmo que a autenticação falhe</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>Não ligar se a autenticação falhar</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Mostrar aviso se a autenticação falhar</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>Não utilizar o Gateway TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Detetar automaticamente as definições do Gateway TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configurar manualmente</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Utilizar palavra-passe (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Smart card</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Escolher mais tarde</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Definições de RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Tamanho do ambiente de trabalho remoto</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Escolha o tamanho do seu ambiente de trabalho remoto. Arraste o controlo de deslize totalmente para a direita para utilizar o ecrã inteiro.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Nota: as definições no computador remoto podem substituir esta definição.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Janela do cliente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>A posição é relativa ao canto superior esquerdo do seu ecrã principal. Utilize valores negativos ou valores maiores do que o seu ecrã para indicar outros ecrãs.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Mostrar a barra de ligação no modo de ecrã inteiro</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Derivar o tamanho da janela a partir do tamanho do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Iniciar em ecrã inteiro</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Ativar o dimensionamento (ajustar o ambiente de trabalho à janela em vez de utilizar barras de deslocamento)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Recursos locais</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Som do computador remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Aplicar combinações de teclas do Windows (por exemplo, ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Dispositivos locais</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Selecione os dispositivos e recursos que pretende utilizar na sua sessão remota:</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Unidades ( &apos;*&apos; para todas, ou lista como &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impressoras</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Portas série</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Smart cards</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Dispositivos Plug &amp;&amp; Play  ( &apos;*&apos; para todos, ou lista)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Área de transferência</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Dispositivos PoS</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Iniciar um programa</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Iniciar o seguinte programa ao ligar</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Caminho e nome de ficheiro do programa:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Iniciar na seguinte pasta:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Experiência</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Escolha a velocidade da sua ligação para otimizar o desempenho.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Permitir o seguinte:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Fundo do ambiente de trabalho</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Mostrar o conteúdo da janela ao arrastar</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animação de menus e janelas</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Colocação de mapas de bits em cache</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Suavização de tipos de letra</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composição do ambiente de trabalho (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Restabelecer a ligação se esta for interrompida</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Autenticação do servidor</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>A autenticação verifica se está a ligar ao computador remoto correto.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Opções de autenticação:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>A autenticação pode exigir que introduza um nome de computador completo no separador &quot;Geral&quot;.

Exemplo: pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Ligar a partir de qualquer lugar</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configure as opções do servidor de gateway dos serviços de terminal para ligar a computadores remotos protegidos por firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Método de autenticação</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>Não utilizar o servidor Gateway TS para endereços locais</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Importação de ligações...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>A carregar...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Repor filtro</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Novo parceiro...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Novo grupo...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Já existe um parceiro com este ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Controlo remoto Relaymo&amp;body=Olá,
Transfira o seguinte software para iniciar a ferramenta de controlo remoto Relaymo: https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Este parceiro foi eliminado por outro utilizador.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Este grupo de parceiros foi eliminado por outro utilizador.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>Não foi possível guardar a alteração: outro parceiro já tem o ID Relaymo %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>O grupo atual foi eliminado por outro utilizador.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>Outro utilizador moveu o grupo de destino para baixo de um grupo que está a mover.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Novo grupo</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>Pretende mesmo eliminar este(s) parceiro(s)?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>Pretende mesmo eliminar este(s) grupo(s)?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>Pretende mesmo eliminar todos os grupos e parceiros?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Gerir favoritos...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>Não foi possível iniciar o Relaymo.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>O programa &quot;%1&quot; não existe ou não pode ser executado: %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Todos os parceiros</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Parceiros desconhecidos</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Todos os parceiros - filtrado</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Reinicie o Relaymo Manager para que as alterações entrem em vigor</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Filtrar parceiros</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Mantenha a janela aberta para guardar as alterações mais tarde, ou descarte-as e feche.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Manter a janela aberta</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Descartar as alterações e fechar</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>Não foi possível guardar o parceiro: %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>Não foi possível ler a lista de parceiros: %1. Será lida novamente assim que possível.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>Nada foi eliminado: %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Não foi possível ler a seleção por completo: %1. O que não foi possível ler está assinalado como tal e não é guardado.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>Não foi possível guardar a alteração: %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>Não foi possível ler os favoritos: %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>Não foi possível ler os dados de ligação do parceiro: %1. O Relaymo não foi iniciado.</translation>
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
        <translation>Novo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Convidar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Ordenação de grupos e parceiros</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ferramentas</translation>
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
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Novo grupo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Novo parceiro...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Ligar ao parceiro</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Convidar parceiro</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>&amp;Cut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Sort ascending</source>
        <translation>Ordenar por ordem crescente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Ordenar por ordem decrescente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>Export Manager Portable...</source>
        <translation>Exportar Manager Portable...</translation>
    </message>
    <message>
        <source>Import connections...</source>
        <translation>Importar ligações...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opções...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sítio Web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About Relaymo Manager</source>
        <translation>Acerca do Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Controlo remoto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Apresentação</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferência de ficheiros</translation>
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
        <translation>Não instalado</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>O seu Relaymo é demasiado antigo ou não está instalado. Visite o nosso sítio Web e transfira uma versão atualizada.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Transferir o Relaymo agora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Seleção automática da qualidade</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Otimizar qualidade</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Otimizar velocidade</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Definições personalizadas</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Definir palavra-passe de administrador</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>A palavra-passe só pode conter caracteres do conjunto de caracteres Latin-1 (letras, algarismos e sinais da Europa Ocidental). Escolha outra palavra-passe.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>Não foi possível guardar a palavra-passe de administrador: %1.</translation>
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
        <translation>Definir palavra-passe de administrador</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Palavra-passe de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar palavra-passe:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Incorreta!</translation>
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
        <translation>&amp;Cancelar</translation>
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
        <translation>Título</translation>
    </message>
    <message>
        <source>UserInformation</source>
        <translation>Informação do utilizador</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Hiperligação</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
