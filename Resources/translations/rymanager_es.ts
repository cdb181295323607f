<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>Versión:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>AddPartnerForm</name>
    <message>
        <source>New partner</source>
        <translation>Nuevo asociado</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID de asociado:</translation>
    </message>
    <message>
        <source>Not known</source>
        <translation>Desconocido</translation>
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
        <translation>Compruebe sus datos.</translation>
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
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>&amp;Partner ID:</source>
        <translation>&amp;ID de asociado:</translation>
    </message>
    <message>
        <source>Not &amp;known</source>
        <translation>&amp;Desconocido</translation>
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
        <translation>Seleccionar el directorio de Relaymo</translation>
    </message>
    <message>
        <source> (Read-Only)</source>
        <translation> (Solo lectura)</translation>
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
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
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
        <translation>Campo libre 7</translation>
    </message>
    <message>
        <source>Free field 8</source>
        <translation>Campo libre 8</translation>
    </message>
    <message>
        <source>The hourly rate &quot;%1&quot; in the settings cannot be read as a number in the number format of this system, so connections are priced at 0. Please enter the hourly rate again under Extras &gt; Options; a changed rate reprices every stored connection.</source>
        <translation>La tarifa por hora &quot;%1&quot; de la configuración no se puede leer como un número en el formato numérico de este sistema, por lo que las conexiones se valoran en 0. Introduzca de nuevo la tarifa por hora en Herramientas &gt; Opciones; una tarifa modificada vuelve a calcular el precio de todas las conexiones guardadas.</translation>
    </message>
</context>
<context>
    <name>ConnectionImporter</name>
    <message>
        <source>The database refused these lines of the connection log; they were not imported:

%1</source>
        <translation>La base de datos rechazó estas líneas del registro de conexiones; no se importaron:

%1</translation>
    </message>
</context>
<context>
    <name>DBUpdate</name>
    <message>
        <source>Wrong input</source>
        <translation>Entrada incorrecta</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the database.
Don&apos;t leave any fields empty!</source>
        <translation>Introduzca todos los datos necesarios para conectarse a la base de datos.
¡No deje ningún campo vacío!</translation>
    </message>
</context>
<context>
    <name>DBUpdateClass</name>
    <message>
        <source>Database update</source>
        <translation>Actualización de la base de datos</translation>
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
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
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
        <translation>Ningún programa ha podido abrir el enlace &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it, such as a web browser or a mail program.</source>
        <translation>El escritorio no tiene ningún programa para abrirlo, como un navegador web o un programa de correo electrónico.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be opened: it does not exist.</source>
        <translation>No se ha podido abrir &quot;%1&quot;: la ruta no existe.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Ningún programa ha podido abrir &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for showing folders. You can open the folder &quot;%1&quot; yourself.</source>
        <translation>El escritorio no tiene ningún programa para mostrar carpetas. Puede abrir usted mismo la carpeta &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The desktop has no program for it. You can open it yourself from the folder &quot;%1&quot;.</source>
        <translation>El escritorio no tiene ningún programa para abrirlo. Puede abrirlo usted mismo desde la carpeta &quot;%1&quot;.</translation>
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
        <translation>Abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>the working directory</source>
        <translation>el directorio de trabajo</translation>
    </message>
    <message>
        <source>the profile folder</source>
        <translation>el directorio del perfil</translation>
    </message>
    <message>
        <source>the running Relaymo Manager</source>
        <translation>el directorio del Relaymo Manager en ejecución</translation>
    </message>
    <message>
        <source>the folder of the database in use</source>
        <translation>el directorio de la base de datos en uso</translation>
    </message>
    <message>
        <source>The administrative password may only hold characters of the Latin-1 character set. Please choose another password.</source>
        <translation>La contraseña de administrador solo puede contener caracteres del juego de caracteres Latin-1. Elija otra contraseña.</translation>
    </message>
    <message>
        <source>Relaymo Manager cannot be exported to this folder: it is, holds or lies inside %1, and the export would overwrite files in use.

Please choose a different destination.</source>
        <translation>No se puede exportar Relaymo Manager a esta carpeta: coincide con %1, lo contiene o se encuentra dentro de él, y la exportación sobrescribiría archivos en uso.

Elija otro destino.</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>You chose to export read-and-write. (not read-only)

Please note that you can not reimport changes made to your exported database!</source>
        <translation>Ha elegido exportar con lectura y escritura (no de solo lectura).

¡Tenga en cuenta que no podrá volver a importar los cambios realizados en la base de datos exportada!</translation>
    </message>
    <message>
        <source>Export not successful!</source>
        <translation>¡La exportación no se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>Relaymo Manager successfully exported!

Copy Relaymo Portable to the following location to use it with your exported Relaymo Manager Portable:
%1</source>
        <translation>¡Relaymo Manager se ha exportado correctamente!

Copie Relaymo Portable en la siguiente ubicación para usarlo con el Relaymo Manager Portable exportado:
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
        <translation>Exportar Relaymo Manager</translation>
    </message>
    <message>
        <source>Destination:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
    </message>
    <message>
        <source>Export read-only</source>
        <translation>Exportar como solo lectura</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>color:red</source>
        <translation>color:red</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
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
        <translation>Importar conexiones</translation>
    </message>
    <message>
        <source>Select connection file</source>
        <translation>Seleccionar archivo de conexiones</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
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
        <translation>Abrir archivo de conexiones</translation>
    </message>
    <message>
        <source>Connection file (connections.txt);;All files (*.*)</source>
        <translation>Archivo de conexiones (connections.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>The connections could not be imported; nothing was changed. The log file names the cause.</source>
        <translation>No se han podido importar las conexiones; no se ha modificado nada. El archivo de registro indica la causa.</translation>
    </message>
    <message>
        <source>No new connections imported.</source>
        <translation>No se ha importado ninguna conexión nueva.</translation>
    </message>
    <message>
        <source> connections successfully imported.</source>
        <translation> conexiones importadas correctamente.</translation>
    </message>
    <message>
        <source>The file could not be read; no connections were imported.</source>
        <translation>No se ha podido leer el archivo; no se ha importado ninguna conexión.</translation>
    </message>
    <message>
        <source>The connections could not be imported: %1. Nothing was changed.</source>
        <translation>No se han podido importar las conexiones: %1. No se ha modificado nada.</translation>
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
        <translation>Seleccionar archivo de conexiones</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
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
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Login failed! Please try again.</source>
        <translation>¡Error al iniciar sesión! Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The password could not be checked: %1.</source>
        <translation>No se ha podido comprobar la contraseña: %1.</translation>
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
        <translation>Inicie sesión con su contraseña de administrador</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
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
        <translation>Administrar favoritos</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>Do you really want to remove this item?</source>
        <translation>¿Realmente desea quitar este elemento?</translation>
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
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>OptionsForm</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source> - this feature is not available with Relaymo Manager portable</source>
        <translation> - esta función no está disponible en Relaymo Manager Portable</translation>
    </message>
    <message>
        <source>Session recording path information</source>
        <translation>Información sobre la ruta de las grabaciones de sesión</translation>
    </message>
    <message>
        <source>Relaymo session recording folder not found. Please type in that path manually.</source>
        <translation>No se ha encontrado la carpeta de grabaciones de sesión de Relaymo. Introduzca la ruta manualmente.</translation>
    </message>
    <message>
        <source>No administrator password is stored. Please set the password before you protect Relaymo Manager with it.</source>
        <translation>No hay ninguna contraseña de administrador guardada. Establezca la contraseña antes de proteger Relaymo Manager con ella.</translation>
    </message>
    <message>
        <source>The database file cannot be created or opened at this place:
%1
Please choose a folder that exists and that you may write to.</source>
        <translation>No se puede crear ni abrir el archivo de base de datos en esta ubicación:
%1
Elija una carpeta existente en la que tenga permiso de escritura.</translation>
    </message>
    <message>
        <source>The logging folder does not exist:
%1</source>
        <translation>La carpeta de registro no existe:
%1</translation>
    </message>
    <message>
        <source>Changes could not be saved because Relaymo Manager is in read-only mode</source>
        <translation>No se han podido guardar los cambios porque Relaymo Manager está en modo de solo lectura</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>Open database file</source>
        <translation>Abrir archivo de base de datos</translation>
    </message>
    <message>
        <source>Database file (*.db)</source>
        <translation>Archivo de base de datos (*.db)</translation>
    </message>
    <message>
        <source>Open logging folder</source>
        <translation>Abrir carpeta de registro</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Introduzca a continuación los datos de su base de datos existente.</translation>
    </message>
    <message>
        <source>Please enter the information for the new database below.</source>
        <translation>Introduzca a continuación los datos de la nueva base de datos.</translation>
    </message>
    <message>
        <source> - is not a valid database</source>
        <translation> - no es una base de datos válida</translation>
    </message>
    <message>
        <source>Connection test</source>
        <translation>Prueba de conexión</translation>
    </message>
    <message>
        <source>Connection test failed !</source>
        <translation>¡Error en la prueba de conexión!</translation>
    </message>
    <message>
        <source>Please note that some key settings are required in Microsoft SQL Server if you wish to use Microsoft SQL Server as the database system for the Relaymo Manager.</source>
        <translation>Tenga en cuenta que se requieren algunos ajustes esenciales en Microsoft SQL Server si desea usar Microsoft SQL Server como sistema de base de datos para Relaymo Manager.</translation>
    </message>
    <message>
        <source>Show more information</source>
        <translation>Mostrar más información</translation>
    </message>
    <message>
        <source>Error message:</source>
        <translation>Mensaje de error:</translation>
    </message>
    <message>
        <source>Creating database failed !</source>
        <translation>¡Error al crear la base de datos!</translation>
    </message>
    <message>
        <source>The log file cannot be written in this folder:
%1
Please choose a folder that you may write to.</source>
        <translation>No se puede escribir el archivo de registro en esta carpeta:
%1
Elija una carpeta en la que pueda escribir.</translation>
    </message>
    <message>
        <source>The settings file cannot be written:
%1
The options were not saved and no price was recalculated. Please check the free disk space and try again.</source>
        <translation>No se puede escribir el archivo de configuración:
%1
Las opciones no se guardaron y no se recalculó ningún precio. Compruebe el espacio libre en disco e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: these were not changed. The other options were saved. Please see the log file.</source>
        <translation>La tarifa por hora, los nombres de los campos libres y la protección por contraseña se guardan en la base de datos, que no pudo almacenarlos: no se modificaron. Las demás opciones se guardaron. Consulte el archivo de registro.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot;.</source>
        <translation>El controlador de SQL Server no puede transmitir una llave de cierre seguida de un punto y coma (&quot;};&quot;).
Cambie el campo &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The SQL Server driver cannot pass on a closing brace followed by a semicolon (&quot;};&quot;).
Please change the field &quot;%1&quot; of the SQL-Server login with administrative privileges.</source>
        <translation>El controlador de SQL Server no puede transmitir una llave de cierre seguida de un punto y coma (&quot;};&quot;).
Cambie el campo &quot;%1&quot; del inicio de sesión de SQL-Server con privilegios de administrador.</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; and its login &quot;%2&quot; were created on the server &quot;%3&quot; and exist there now, but the settings file cannot be written:
%4
The options were not saved and no price was recalculated. The new database is now shown under &quot;Use existing Relaymo Manager database&quot;: once the settings file can be written (please check the free disk space), press OK to use it.</source>
        <translation>La base de datos &quot;%1&quot; y su inicio de sesión &quot;%2&quot; se crearon en el servidor &quot;%3&quot; y ya existen allí, pero no se puede escribir el archivo de configuración:
%4
Las opciones no se guardaron y no se recalculó ningún precio. La nueva base de datos aparece ahora en &quot;Usar una base de datos de Relaymo Manager existente&quot;: cuando se pueda escribir el archivo de configuración (compruebe el espacio libre en disco), pulse Aceptar para usarla.</translation>
    </message>
    <message>
        <source>Database error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>The options could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>Las opciones no se pudieron leer por completo: %1. Lo que no se pudo leer está marcado como tal y no se guarda.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>The options were not saved: %1.</source>
        <translation>Las opciones no se han guardado: %1.</translation>
    </message>
    <message>
        <source>The currency was not deleted: %1.</source>
        <translation>La moneda no se ha eliminado: %1.</translation>
    </message>
    <message>
        <source>The currency &quot;%1&quot; was not added: the database keeps currencies in the Windows-1252 character set, which has no %2. Please write the currency without these characters.</source>
        <translation>La moneda &quot;%1&quot; no se añadió: la base de datos guarda las monedas en el juego de caracteres Windows-1252, que no contiene %2. Escriba la moneda sin estos caracteres.</translation>
    </message>
    <message>
        <source>The password was not set: %1.</source>
        <translation>La contraseña no se ha establecido: %1.</translation>
    </message>
    <message>
        <source>%1 (could not be read)</source>
        <translation>%1 (no se pudo leer)</translation>
    </message>
    <message>
        <source>The hourly rate, the names of the free fields and the password protection are kept in the database, which could not store them: %1. These were not changed; the other options were saved.</source>
        <translation>La tarifa por hora, los nombres de los campos libres y la protección por contraseña se guardan en la base de datos, que no pudo almacenarlos: %1. No se modificaron; las demás opciones se guardaron.</translation>
    </message>
</context>
<context>
    <name>OptionsFormClass</name>
    <message>
        <source>Relaymo Manager - Options</source>
        <translation>Relaymo Manager - Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Standard properties</source>
        <translation>Propiedades predeterminadas</translation>
    </message>
    <message>
        <source>Hourly rate:</source>
        <translation>Tarifa por hora:</translation>
    </message>
    <message>
        <source>Delete currency</source>
        <translation>Eliminar moneda</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Merge connections with interruption smaller than:</source>
        <translation>Unir conexiones con una interrupción inferior a:</translation>
    </message>
    <message>
        <source>(m)</source>
        <translation>(min)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <source>Minimum connection time:</source>
        <translation>Duración mínima de la conexión:</translation>
    </message>
    <message>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <source>Session recordings</source>
        <translation>Grabaciones de sesión</translation>
    </message>
    <message>
        <source>Use path from Relaymo</source>
        <translation>Usar la ruta de Relaymo</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Database system</source>
        <translation>Sistema de base de datos</translation>
    </message>
    <message>
        <source>Microsoft SQL-Server</source>
        <translation>Microsoft SQL-Server</translation>
    </message>
    <message>
        <source>Common database file</source>
        <translation>Archivo de base de datos común</translation>
    </message>
    <message>
        <source>Warning: Storing the database file on a network drive may corrupt the database and is not recommended!</source>
        <translation>Advertencia: ¡guardar el archivo de base de datos en una unidad de red puede dañar la base de datos y no se recomienda!</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;manual&quot;&gt;Important information about the usage of Microsoft SQL-Server!&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;manual&quot;&gt;¡Información importante sobre el uso de Microsoft SQL-Server!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Use existing Relaymo Manager database</source>
        <translation>Usar una base de datos de Relaymo Manager existente</translation>
    </message>
    <message>
        <source>Create a new Relaymo Manager database</source>
        <translation>Crear una nueva base de datos de Relaymo Manager</translation>
    </message>
    <message>
        <source>Please enter the information of your exsiting database below.</source>
        <translation>Introduzca a continuación los datos de su base de datos existente.</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>Example: Servername\Instancename</source>
        <translation>Ejemplo: NombreServidor\NombreInstancia</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Base de datos:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Please enter a SQL-Server Login with administrative privileges to create a new database.</source>
        <translation>Introduzca un inicio de sesión de SQL-Server con privilegios de administrador para crear una nueva base de datos.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>rym</source>
        <translation>rym</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Insert data from the current database:</source>
        <translation>Insertar datos de la base de datos actual:</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>TextLabel</translation>
    </message>
    <message>
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Free fields</source>
        <translation>Campos libres</translation>
    </message>
    <message>
        <source>Name your free fields below</source>
        <translation>Asigne un nombre a sus campos libres a continuación</translation>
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
        <translation>Protección</translation>
    </message>
    <message>
        <source>Protect Relaymo Manager with password</source>
        <translation>Proteger Relaymo Manager con contraseña</translation>
    </message>
    <message>
        <source>Set password...</source>
        <translation>Establecer contraseña...</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Activate logging</source>
        <translation>Activar registro</translation>
    </message>
    <message>
        <source>Logging path</source>
        <translation>Ruta del registro</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Examinar...</translation>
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
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID de asociado:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>The RelaymoID cannot be changed to %1, because a partner with this ID already exists in the database that has been deleted.

Do you want to restore the deleted partner?</source>
        <translation>No se puede cambiar el ID de Relaymo a %1 porque en la base de datos ya existe un asociado eliminado con este ID.

¿Desea restaurar el asociado eliminado?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>The partner
%1
could not be restored. Nothing was changed.</source>
        <translation>No se ha podido restaurar el asociado
%1
No se ha modificado nada.</translation>
    </message>
    <message>
        <source>The partner
%1
has been restored.</source>
        <translation>El asociado
%1
se ha restaurado.</translation>
    </message>
    <message>
        <source>could not be read</source>
        <translation>no se pudo leer</translation>
    </message>
    <message>
        <source>The Partner ID %1 could not be checked: %2.</source>
        <translation>No se ha podido comprobar el ID de asociado %1: %2.</translation>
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
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Partner ID:</source>
        <translation>ID de asociado:</translation>
    </message>
    <message>
        <source>already assigned!</source>
        <translation>¡ya asignado!</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Connection type:</source>
        <translation>Tipo de conexión:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Custom Field 1:</source>
        <translation>Campo libre 1:</translation>
    </message>
    <message>
        <source>Custom Field 2:</source>
        <translation>Campo libre 2:</translation>
    </message>
    <message>
        <source>Custom Field 3:</source>
        <translation>Campo libre 3:</translation>
    </message>
    <message>
        <source>Custom Field 4:</source>
        <translation>Campo libre 4:</translation>
    </message>
    <message>
        <source>Custom Field 5:</source>
        <translation>Campo libre 5:</translation>
    </message>
    <message>
        <source>Custom Field 6:</source>
        <translation>Campo libre 6:</translation>
    </message>
    <message>
        <source>Custom Field 7:</source>
        <translation>Campo libre 7:</translation>
    </message>
    <message>
        <source>Custom Field 8:</source>
        <translation>Campo libre 8:</translation>
    </message>
</context>
<context>
    <name>OptionsTab</name>
    <message>
        <source>Partner</source>
        <translation>Asociado</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Insertar nota</translation>
    </message>
    <message>
        <source>&amp;Recalculate</source>
        <translation>&amp;Recalcular</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>until</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Costes</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Double click to edit</source>
        <translation>Haga doble clic para editar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Current week</source>
        <translation>Semana actual</translation>
    </message>
    <message>
        <source>Current month</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>Current year</source>
        <translation>Año actual</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ninguno]</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Please check your input.</source>
        <translation>Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>The partner could not be saved; another partner may hold its Partner ID. Your changes were kept.</source>
        <translation>No se ha podido guardar el asociado; es posible que otro asociado tenga su ID de asociado. Se han conservado sus cambios.</translation>
    </message>
    <message>
        <source>Older remote-desktop clients ignore the password and the domain given here, and some advanced settings have no effect on some client versions.</source>
        <translation>Los clientes de Escritorio remoto más antiguos ignoran la contraseña y el dominio indicados aquí, y algunos ajustes avanzados no tienen efecto en algunas versiones del cliente.</translation>
    </message>
    <message>
        <source>Partner: </source>
        <translation>Asociado: </translation>
    </message>
    <message>
        <source>User: </source>
        <translation>Usuario: </translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>The new prices could not be stored. No price was changed; the rows show the stored prices.</source>
        <translation>No se han podido guardar los nuevos precios. No se ha modificado ningún precio; las filas muestran los precios guardados.</translation>
    </message>
    <message>
        <source>Recalculation successfully finished</source>
        <translation>Recálculo finalizado correctamente</translation>
    </message>
    <message>
        <source>The comment could not be saved: the connection was deleted by another user.</source>
        <translation>No se ha podido guardar el comentario: otro usuario ha eliminado la conexión.</translation>
    </message>
    <message>
        <source>The temporary folder &quot;%1&quot; does not exist.</source>
        <translation>La carpeta temporal &quot;%1&quot; no existe.</translation>
    </message>
    <message>
        <source>The file no longer exists.</source>
        <translation>El archivo ya no existe.</translation>
    </message>
    <message>
        <source>It is not a recording file.</source>
        <translation>No es un archivo de grabación.</translation>
    </message>
    <message>
        <source>Doubleclick here to play the file</source>
        <translation>Haga doble clic aquí para reproducir el archivo</translation>
    </message>
    <message>
        <source>Delete Connection</source>
        <translation>Eliminar conexión</translation>
    </message>
    <message>
        <source>Record at </source>
        <translation>Grabación del </translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Goto</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was done.</source>
        <translation>La lista de conexiones ha cambiado desde que se abrió el menú. No se ha hecho nada.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The recording no longer exists.</source>
        <translation>La grabación ya no existe.</translation>
    </message>
    <message>
        <source>The folder of the recording no longer exists.</source>
        <translation>La carpeta de la grabación ya no existe.</translation>
    </message>
    <message>
        <source>The recording could not be removed.</source>
        <translation>No se ha podido eliminar la grabación.</translation>
    </message>
    <message>
        <source>The list of connections has changed since the menu was opened. Nothing was deleted.</source>
        <translation>La lista de conexiones ha cambiado desde que se abrió el menú. No se ha eliminado nada.</translation>
    </message>
    <message>
        <source>The partner could not be saved: %1. Your changes were kept.</source>
        <translation>No se ha podido guardar el asociado: %1. Se han conservado sus cambios.</translation>
    </message>
    <message>
        <source>The partner group could not be saved: %1. Your changes were kept.</source>
        <translation>No se ha podido guardar el grupo de asociados: %1. Se han conservado sus cambios.</translation>
    </message>
    <message>
        <source>The database is in use by another user; try again. Your changes were kept.</source>
        <translation>Otro usuario está usando la base de datos; inténtelo de nuevo. Se han conservado sus cambios.</translation>
    </message>
    <message>
        <source>These recording files could not be removed:</source>
        <translation>No se han podido eliminar estos archivos de grabación:</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>The connections could not be saved to &quot;%1&quot;.</source>
        <translation>No se han podido guardar las conexiones en &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The page to print could not be written.</source>
        <translation>No se ha podido escribir la página que se va a imprimir.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted.</source>
        <translation>
            <numerusform>No se ha podido eliminar %n conexión.</numerusform>
            <numerusform>No se han podido eliminar %n conexiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>The comment could not be saved: %1.</source>
        <translation>No se ha podido guardar el comentario: %1.</translation>
    </message>
    <message>
        <source>Do You want to remove the .rys files belonging to this session, too?</source>
        <translation>¿Desea eliminar también los archivos .rys que pertenecen a esta sesión?</translation>
    </message>
    <message>
        <source>Do You really want to remove the file: %1 from your system?</source>
        <translation>¿Desea realmente eliminar el archivo %1 de su sistema?</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) could not be deleted: %1.</source>
        <translation>
            <numerusform>No se ha podido eliminar %n conexión: %1.</numerusform>
            <numerusform>No se han podido eliminar %n conexiones: %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The Partner ID %1 is already assigned to another partner. Your changes were kept.</source>
        <translation>El ID de asociado %1 ya está asignado a otro asociado. Se han conservado sus cambios.</translation>
    </message>
    <message numerus="yes">
        <source>%n connection(s) were deleted.</source>
        <translation>
            <numerusform>Se ha eliminado %n conexión.</numerusform>
            <numerusform>Se han eliminado %n conexiones.</numerusform>
        </translation>
    </message>
    <message>
        <source>the database is in use by another user</source>
        <translation>otro usuario está usando la base de datos</translation>
    </message>
    <message>
        <source>The connections could not be read: %1. They are read again as soon as they can be.</source>
        <translation>No se pudieron leer las conexiones: %1. Se volverán a leer en cuanto sea posible.</translation>
    </message>
    <message>
        <source>The list of connections could not be read; it is neither exported nor printed.</source>
        <translation>No se pudo leer la lista de conexiones; no se exporta ni se imprime.</translation>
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
        <translation>Conexiones</translation>
    </message>
    <message>
        <source>Group by:</source>
        <translation>Agrupar por:</translation>
    </message>
    <message>
        <source>from</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>until</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarifa por hora</translation>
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
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Asociado</translation>
    </message>
    <message>
        <source>Remote Desktop</source>
        <translation>Escritorio remoto</translation>
    </message>
    <message>
        <source>Use RDP to connect to this user</source>
        <translation>Usar RDP para conectarse con este usuario</translation>
    </message>
    <message>
        <source>Computer:</source>
        <translation>Equipo:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Domain:</source>
        <translation>Dominio:</translation>
    </message>
    <message>
        <source>Connect to the console session</source>
        <translation>Conectarse a la sesión de consola</translation>
    </message>
    <message>
        <source>Advanced Settings...</source>
        <translation>Configuración avanzada...</translation>
    </message>
    <message>
        <source>Load Defaults</source>
        <translation>Cargar valores predeterminados</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>&amp;Insert note</source>
        <translation>&amp;Insertar nota</translation>
    </message>
    <message>
        <source>Date range</source>
        <translation>Intervalo de fechas</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>You are using Relaymo Manager Portable, but Relaymo Portable can not be found in the expected directory!
Please copy Relaymo Portable to the following directory to make full use of Relaymo Manager Portable:

%1

Relaymo Manager will use a locally installed Relaymo if available.</source>
        <translation>Está usando Relaymo Manager Portable, pero no se encuentra Relaymo Portable en el directorio esperado.
Copie Relaymo Portable en el siguiente directorio para aprovechar al máximo Relaymo Manager Portable:

%1

Relaymo Manager usará un Relaymo instalado localmente, si lo hay.</translation>
    </message>
    <message>
        <source>Database Error</source>
        <translation>Error de base de datos</translation>
    </message>
    <message>
        <source>Connection to database failed. Please check your configuration. Error message: &apos;%1&apos;</source>
        <translation>Error al conectar con la base de datos. Compruebe la configuración. Mensaje de error: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Connected to database: %1 - %2</source>
        <translation>Conectado a la base de datos: %1 - %2</translation>
    </message>
    <message>
        <source>Database Check failed. Please check your configuration.</source>
        <translation>Error en la comprobación de la base de datos. Compruebe la configuración.</translation>
    </message>
    <message>
        <source>Error while executing database. Error message: &apos;%1&apos;</source>
        <translation>Error al acceder a la base de datos. Mensaje de error: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Create database: Success</source>
        <translation>Crear base de datos: correcto</translation>
    </message>
    <message>
        <source>Database successfully created!</source>
        <translation>¡Base de datos creada correctamente!</translation>
    </message>
    <message>
        <source>Invalid database version: %1</source>
        <translation>Versión de base de datos no válida: %1</translation>
    </message>
    <message>
        <source>The database needs to be updated to the new version of Relaymo Manager.
Please enter a username and password that is allowed to alter the database.</source>
        <translation>La base de datos debe actualizarse a la nueva versión de Relaymo Manager.
Introduzca un nombre de usuario y una contraseña con permiso para modificar la base de datos.</translation>
    </message>
    <message>
        <source>Update database</source>
        <translation>Actualizar base de datos</translation>
    </message>
    <message>
        <source>Your database needs to be updated.
If you share the database with other users, make sure they use the same version of Relaymo Manager.

Click OK to continue.</source>
        <translation>Su base de datos debe actualizarse.
Si comparte la base de datos con otros usuarios, asegúrese de que usen la misma versión de Relaymo Manager.

Haga clic en OK para continuar.</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Otro usuario ha eliminado el grupo actual.</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado este asociado.</translation>
    </message>
    <message>
        <source>This partner has been modified. Do you want to overwrite those changes?</source>
        <translation>Este asociado ha sido modificado. ¿Desea sobrescribir esos cambios?</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado este grupo de asociados.</translation>
    </message>
    <message>
        <source>This partner group has been modified. Do you want to overwrite this changes?</source>
        <translation>Este grupo de asociados ha sido modificado. ¿Desea sobrescribir esos cambios?</translation>
    </message>
    <message>
        <source>Wrong input</source>
        <translation>Entrada incorrecta</translation>
    </message>
    <message>
        <source>Please enter all the data necessary to connect to the server and to create the database.
Don&apos;t leave any fields empty!</source>
        <translation>Introduzca todos los datos necesarios para conectarse al servidor y crear la base de datos.
¡No deje ningún campo vacío!</translation>
    </message>
    <message>
        <source>Connection</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Connection test was successful !</source>
        <translation>¡La prueba de conexión se ha realizado correctamente!</translation>
    </message>
    <message>
        <source>The log file cannot be written:
%1
Relaymo Manager keeps no log until another logging folder is chosen in the options.</source>
        <translation>No se puede escribir el archivo de registro:
%1
Relaymo Manager no llevará ningún registro hasta que se elija otra carpeta de registro en las opciones.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is empty.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>El archivo de base de datos &apos;%1&apos; está vacío.

La copia de seguridad más reciente junto a él es &apos;%2&apos;. Ponga una copia de ella en el lugar del archivo de base de datos e inicie Relaymo Manager de nuevo.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is damaged: %2

Relaymo Manager may not show all of its data, and changes may be lost. Close Relaymo Manager and put a backup in the file&apos;s place. Backups beside it:
%3</source>
        <translation>El archivo de base de datos &apos;%1&apos; está dañado: %2

Es posible que Relaymo Manager no muestre todos sus datos y que se pierdan cambios. Cierre Relaymo Manager y ponga una copia de seguridad en el lugar del archivo. Copias de seguridad junto a él:
%3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>The database &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>No se pudo eliminar la base de datos &quot;%1&quot; del servidor; es posible que siga allí.</translation>
    </message>
    <message>
        <source>The login &quot;%1&quot; could not be removed from the server and may remain there.</source>
        <translation>No se pudo eliminar el inicio de sesión &quot;%1&quot; del servidor; es posible que siga allí.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; is missing: an export into this folder was cut short and left &apos;%2&apos; beside it.

Rename &apos;%2&apos; to &apos;%3&apos; and start Relaymo Manager again.</source>
        <translation>Falta el archivo de base de datos &apos;%1&apos;: una exportación a esta carpeta se interrumpió y dejó &apos;%2&apos; a su lado.

Cambie el nombre de &apos;%2&apos; a &apos;%3&apos; y vuelva a iniciar Relaymo Manager.</translation>
    </message>
    <message>
        <source>The database file &apos;%1&apos; holds no table of Relaymo Manager.

The newest backup beside it is &apos;%2&apos;. Put a copy of it in the database file&apos;s place and start Relaymo Manager again.</source>
        <translation>El archivo de base de datos &apos;%1&apos; no contiene ninguna tabla de Relaymo Manager.

La copia de seguridad más reciente junto a él es &apos;%2&apos;. Ponga una copia de ella en el lugar del archivo de base de datos e inicie Relaymo Manager de nuevo.</translation>
    </message>
    <message>
        <source>the server, database, login or password contains &quot;};&quot;, which the ODBC driver cannot pass on unchanged.</source>
        <translation>el servidor, la base de datos, el inicio de sesión o la contraseña contienen &quot;};&quot;, que el controlador ODBC no puede transmitir sin cambios.</translation>
    </message>
    <message>
        <source>The connection to the server was lost during this step: %1.</source>
        <translation>Se perdió la conexión con el servidor durante este paso: %1.</translation>
    </message>
    <message>
        <source>This step failed: %1.</source>
        <translation>Este paso ha fallado: %1.</translation>
    </message>
    <message>
        <source>What this attempt had made on the server was removed again.</source>
        <translation>Lo que este intento había creado en el servidor se ha vuelto a eliminar.</translation>
    </message>
    <message>
        <source>Everything else this attempt had made on the server was removed again.</source>
        <translation>Todo lo demás que este intento había creado en el servidor se ha vuelto a eliminar.</translation>
    </message>
    <message>
        <source>This attempt made nothing on the server.</source>
        <translation>Este intento no ha creado nada en el servidor.</translation>
    </message>
    <message>
        <source>Could not create database. Internal error. Please contact the support.</source>
        <translation>No se pudo crear la base de datos. Error interno. Póngase en contacto con el soporte técnico.</translation>
    </message>
    <message>
        <source>Could not connect to the master database of the server.</source>
        <translation>No se pudo conectar con la base de datos master del servidor.</translation>
    </message>
    <message>
        <source>checking whether the database &quot;%1&quot; and the login &quot;%2&quot; exist already</source>
        <translation>comprobar si la base de datos &quot;%1&quot; y el inicio de sesión &quot;%2&quot; ya existen</translation>
    </message>
    <message>
        <source>creating the database &quot;%1&quot;</source>
        <translation>crear la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>creating the login &quot;%1&quot;</source>
        <translation>crear el inicio de sesión &quot;%1&quot;</translation>
    </message>
    <message>
        <source>switching to the database &quot;%1&quot;</source>
        <translation>cambiar a la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>giving the login &quot;%1&quot; access to the database &quot;%2&quot;</source>
        <translation>dar al inicio de sesión &quot;%1&quot; acceso a la base de datos &quot;%2&quot;</translation>
    </message>
    <message>
        <source>making the login &quot;%1&quot; owner of the database &quot;%2&quot;</source>
        <translation>hacer que el inicio de sesión &quot;%1&quot; sea propietario de la base de datos &quot;%2&quot;</translation>
    </message>
    <message>
        <source>creating the tables of the database &quot;%1&quot;</source>
        <translation>crear las tablas de la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>copying the current data into the database &quot;%1&quot;</source>
        <translation>copiar los datos actuales en la base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database is in use by another user; try again</source>
        <translation>otro usuario está usando la base de datos; inténtelo de nuevo</translation>
    </message>
    <message>
        <source>the database refused the change</source>
        <translation>la base de datos rechazó el cambio</translation>
    </message>
    <message>
        <source>committing the new database &quot;%1&quot;</source>
        <translation>confirmar la nueva base de datos &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the database connection is not open</source>
        <translation>la conexión con la base de datos no está abierta</translation>
    </message>
    <message>
        <source>the database is not open</source>
        <translation>la base de datos no está abierta</translation>
    </message>
    <message>
        <source>the database connection was lost</source>
        <translation>se perdió la conexión con la base de datos</translation>
    </message>
    <message>
        <source>The database &apos;%1&apos; is in use by another user and cannot be read now.

Try again when the other user is done, or quit Relaymo Manager and start it later.</source>
        <translation>Otro usuario está usando la base de datos &apos;%1&apos; y no se puede leer ahora.

Inténtelo de nuevo cuando el otro usuario haya terminado, o salga de Relaymo Manager e inícielo más tarde.</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Intentar de nuevo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>the database could not be read</source>
        <translation>no se pudo leer la base de datos</translation>
    </message>
    <message>
        <source>beginning the transaction</source>
        <translation>iniciar la transacción</translation>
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
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>256 Colors (8 bit)</source>
        <translation>256 colores (8 bits)</translation>
    </message>
    <message>
        <source>High Color (15 bit)</source>
        <translation>Color de alta densidad (15 bits)</translation>
    </message>
    <message>
        <source>High Color (16 bit)</source>
        <translation>Color de alta densidad (16 bits)</translation>
    </message>
    <message>
        <source>True Color (24 bit)</source>
        <translation>Color verdadero (24 bits)</translation>
    </message>
    <message>
        <source>Best Quality (32 bit)</source>
        <translation>Máxima calidad (32 bits)</translation>
    </message>
    <message>
        <source>Bring to this computer</source>
        <translation>Reproducir en este equipo</translation>
    </message>
    <message>
        <source>Leave at remote computer</source>
        <translation>Dejar en el equipo remoto</translation>
    </message>
    <message>
        <source>Do not play</source>
        <translation>No reproducir</translation>
    </message>
    <message>
        <source>On the local computer</source>
        <translation>En el equipo local</translation>
    </message>
    <message>
        <source>On the remote computer</source>
        <translation>En el equipo remoto</translation>
    </message>
    <message>
        <source>In fullscreen mode only</source>
        <translation>Solo en modo de pantalla completa</translation>
    </message>
    <message>
        <source>Modem (28,8 Kbps)</source>
        <translation>Módem (28,8 Kbps)</translation>
    </message>
    <message>
        <source>Modem (56 Kbps)</source>
        <translation>Módem (56 Kbps)</translation>
    </message>
    <message>
        <source>Broadband (128 Kbps - 1,5 Mbps)</source>
        <translation>Banda ancha (128 Kbps - 1,5 Mbps)</translation>
    </message>
    <message>
        <source>LAN (10 Mbps or higher)</source>
        <translation>LAN (10 Mbps o más)</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Always connect, even if authentication fails</source>
        <translation>Conectar siempre, aunque la autenticación no sea correcta</translation>
    </message>
    <message>
        <source>Don&apos;t connect if authentication fails</source>
        <translation>No conectar si la autenticación no es correcta</translation>
    </message>
    <message>
        <source>Show warning if authentication fails</source>
        <translation>Mostrar advertencia si la autenticación no es correcta</translation>
    </message>
    <message>
        <source>Don&apos;t use TS Gateway</source>
        <translation>No usar puerta de enlace TS</translation>
    </message>
    <message>
        <source>Automatically determine TS Gateway settings</source>
        <translation>Detectar automáticamente la configuración de la puerta de enlace TS</translation>
    </message>
    <message>
        <source>Configure manually</source>
        <translation>Configurar manualmente</translation>
    </message>
    <message>
        <source>Use Password (NTLM)</source>
        <translation>Usar contraseña (NTLM)</translation>
    </message>
    <message>
        <source>Smartcard</source>
        <translation>Tarjeta inteligente</translation>
    </message>
    <message>
        <source>Choose later</source>
        <translation>Elegir más tarde</translation>
    </message>
</context>
<context>
    <name>RDPSettingsClass</name>
    <message>
        <source>RDP Settings</source>
        <translation>Configuración de RDP</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Remote desktop size</source>
        <translation>Tamaño del escritorio remoto</translation>
    </message>
    <message>
        <source>Choose the size of your remote desktop. Drag the slider all the way to the right to go fullscreen.</source>
        <translation>Elija el tamaño del escritorio remoto. Arrastre el control deslizante completamente a la derecha para usar la pantalla completa.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Note: Settings on the remote computer might override this setting.</source>
        <translation>Nota: la configuración del equipo remoto puede invalidar este ajuste.</translation>
    </message>
    <message>
        <source>Client window</source>
        <translation>Ventana del cliente</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Position is relative to the top left corner of your primary screen. Use negative values or values greater than your screen to refer to other screens.</source>
        <translation>La posición es relativa a la esquina superior izquierda de la pantalla principal. Use valores negativos o mayores que su pantalla para referirse a otras pantallas.</translation>
    </message>
    <message>
        <source>Display the connection bar when in full screen mode</source>
        <translation>Mostrar la barra de conexión en modo de pantalla completa</translation>
    </message>
    <message>
        <source>Derive window size from desktop size.</source>
        <translation>Derivar el tamaño de la ventana del tamaño del escritorio.</translation>
    </message>
    <message>
        <source>Start fullscreen</source>
        <translation>Iniciar en pantalla completa</translation>
    </message>
    <message>
        <source>Enable scaling (Fit desktop to window instead of using scrollbars)</source>
        <translation>Habilitar escalado (ajustar el escritorio a la ventana en lugar de usar barras de desplazamiento)</translation>
    </message>
    <message>
        <source>Local Resources</source>
        <translation>Recursos locales</translation>
    </message>
    <message>
        <source>Remote computer sound</source>
        <translation>Sonido del equipo remoto</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Apply Windows key combinations (for example ALT+TAB)</source>
        <translation>Aplicar combinaciones de teclas de Windows (por ejemplo, ALT+TAB)</translation>
    </message>
    <message>
        <source>Local devices</source>
        <translation>Dispositivos locales</translation>
    </message>
    <message>
        <source>Select the devices and resources you want to use in your remote session:</source>
        <translation>Seleccione los dispositivos y recursos que desea usar en la sesión remota:</translation>
    </message>
    <message>
        <source>Disk drives ( &apos;*&apos; for all, or list like &apos;C:;F:;X:;&apos;)</source>
        <translation>Unidades de disco ( &apos;*&apos; para todas, o lista como &apos;C:;F:;X:;&apos;)</translation>
    </message>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Serial ports</source>
        <translation>Puertos serie</translation>
    </message>
    <message>
        <source>Smartcards</source>
        <translation>Tarjetas inteligentes</translation>
    </message>
    <message>
        <source>Plug &amp;&amp; Play devices  ( &apos;*&apos; for all, or list)</source>
        <translation>Dispositivos Plug &amp;&amp; Play  ( &apos;*&apos; para todos, o lista)</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Portapapeles</translation>
    </message>
    <message>
        <source>PoS Devices</source>
        <translation>Dispositivos de punto de venta</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programas</translation>
    </message>
    <message>
        <source>Start a program</source>
        <translation>Iniciar un programa</translation>
    </message>
    <message>
        <source>Start the following program on connection</source>
        <translation>Iniciar el siguiente programa al conectarse</translation>
    </message>
    <message>
        <source>Program path and file name:</source>
        <translation>Ruta y nombre de archivo del programa:</translation>
    </message>
    <message>
        <source>Start in the following folder:</source>
        <translation>Iniciar en la siguiente carpeta:</translation>
    </message>
    <message>
        <source>Experience</source>
        <translation>Experiencia</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Rendimiento</translation>
    </message>
    <message>
        <source>Choose your connection speed to optimize performance.</source>
        <translation>Elija la velocidad de conexión para optimizar el rendimiento.</translation>
    </message>
    <message>
        <source>Allow the following:</source>
        <translation>Permitir lo siguiente:</translation>
    </message>
    <message>
        <source>Desktop background</source>
        <translation>Fondo de escritorio</translation>
    </message>
    <message>
        <source>Show contents of window while dragging</source>
        <translation>Mostrar el contenido de la ventana mientras se arrastra</translation>
    </message>
    <message>
        <source>Menu and window animation</source>
        <translation>Animación de menús y ventanas</translation>
    </message>
    <message>
        <source>Themes</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Bitmap caching</source>
        <translation>Almacenamiento en caché de mapas de bits</translation>
    </message>
    <message>
        <source>Font smoothing</source>
        <translation>Suavizado de fuentes</translation>
    </message>
    <message>
        <source>Desktop composition (Aero)</source>
        <translation>Composición de escritorio (Aero)</translation>
    </message>
    <message>
        <source>Reconnect if connection is dropped</source>
        <translation>Volver a conectar si se interrumpe la conexión</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Server Authentication</source>
        <translation>Autenticación de servidor</translation>
    </message>
    <message>
        <source>Authentication verifies that you are connecting to the correct remote computer.</source>
        <translation>La autenticación comprueba que se está conectando al equipo remoto correcto.</translation>
    </message>
    <message>
        <source>Authentication options:</source>
        <translation>Opciones de autenticación:</translation>
    </message>
    <message>
        <source>Authentication might require you to type a full computer name on the General tab.

Example: pc01.support.example.com</source>
        <translation>Es posible que la autenticación requiera escribir un nombre de equipo completo en la pestaña General.

Ejemplo: pc01.support.example.com</translation>
    </message>
    <message>
        <source>Connect from anywhere</source>
        <translation>Conectarse desde cualquier lugar</translation>
    </message>
    <message>
        <source>Configure Gateway server options for terminal services to connect to remote computers behind firewalls.</source>
        <translation>Configure las opciones del servidor de puerta de enlace de Terminal Services para conectarse a equipos remotos situados detrás de firewalls.</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Authentication method</source>
        <translation>Método de autenticación</translation>
    </message>
    <message>
        <source>Don&apos;t use TS-Gateway server for local addresses</source>
        <translation>No usar el servidor de puerta de enlace TS para direcciones locales</translation>
    </message>
</context>
<context>
    <name>RYManager</name>
    <message>
        <source>Connections import...</source>
        <translation>Importación de conexiones...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset filter</source>
        <translation>Restablecer filtro</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuevo asociado...</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>Relaymo Manager</source>
        <translation>Relaymo Manager</translation>
    </message>
    <message>
        <source>There is already a partner with this id</source>
        <translation>Ya existe un asociado con este ID</translation>
    </message>
    <message>
        <source>mailto:?subject=Relaymo Remote Control&amp;body=Hello,
Please download the following software to start the remote control tool Relaymo: https://www.relaymo.com/download</source>
        <translation>mailto:?subject=Control remoto Relaymo&amp;body=Hola:
Descargue el siguiente software para iniciar la herramienta de control remoto Relaymo: https://www.relaymo.com/download</translation>
    </message>
    <message>
        <source>This partner has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado este asociado.</translation>
    </message>
    <message>
        <source>This partner group has been deleted by another user.</source>
        <translation>Otro usuario ha eliminado este grupo de asociados.</translation>
    </message>
    <message>
        <source>The change could not be stored: another partner already has the Relaymo ID %1.</source>
        <translation>No se ha podido guardar el cambio: otro asociado ya tiene el ID de Relaymo %1.</translation>
    </message>
    <message>
        <source>The current group was deleted by another user.</source>
        <translation>Otro usuario ha eliminado el grupo actual.</translation>
    </message>
    <message>
        <source>Another user has moved the target group below a group you are moving.</source>
        <translation>Otro usuario ha movido el grupo de destino debajo de un grupo que usted está moviendo.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Add to favorites</source>
        <translation>Añadir a favoritos</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Partner(s)?</source>
        <translation>¿Realmente desea eliminar este/estos asociado(s)?</translation>
    </message>
    <message>
        <source>Do you really want to delete this/these Group(s)?</source>
        <translation>¿Realmente desea eliminar este/estos grupo(s)?</translation>
    </message>
    <message>
        <source>Do you really want to delete all Groups and Partners?</source>
        <translation>¿Realmente desea eliminar todos los grupos y asociados?</translation>
    </message>
    <message>
        <source>Manage favorites...</source>
        <translation>Administrar favoritos...</translation>
    </message>
    <message>
        <source>Relaymo could not be started.</source>
        <translation>No se ha podido iniciar Relaymo.</translation>
    </message>
    <message>
        <source>The program &quot;%1&quot; is missing or cannot be run: %2</source>
        <translation>El programa &quot;%1&quot; no existe o no se puede ejecutar: %2</translation>
    </message>
    <message>
        <source>All partner</source>
        <translation>Todos los asociados</translation>
    </message>
    <message>
        <source>Unknown partner</source>
        <translation>Asociados desconocidos</translation>
    </message>
    <message>
        <source>All partner - filtered</source>
        <translation>Todos los asociados - filtrado</translation>
    </message>
    <message>
        <source>Please restart Relaymo Manager for the changes to take effect</source>
        <translation>Reinicie Relaymo Manager para que los cambios surtan efecto</translation>
    </message>
    <message>
        <source>Filter partners</source>
        <translation>Filtrar asociados</translation>
    </message>
    <message>
        <source>Keep the window open to save the changes later, or discard them and close.</source>
        <translation>Mantenga la ventana abierta para guardar los cambios más tarde, o descártelos y cierre.</translation>
    </message>
    <message>
        <source>Keep Window Open</source>
        <translation>Mantener la ventana abierta</translation>
    </message>
    <message>
        <source>Discard Changes and Close</source>
        <translation>Descartar los cambios y cerrar</translation>
    </message>
    <message>
        <source>The partner could not be stored: %1.</source>
        <translation>No se ha podido guardar el asociado: %1.</translation>
    </message>
    <message>
        <source>The partner list could not be read: %1. It is read again as soon as it can be.</source>
        <translation>No se pudo leer la lista de asociados: %1. Se volverá a leer en cuanto sea posible.</translation>
    </message>
    <message>
        <source>Nothing was deleted: %1.</source>
        <translation>No se eliminó nada: %1.</translation>
    </message>
    <message>
        <source>The selection could not be read completely: %1. What could not be read is marked as such and is not saved.</source>
        <translation>La selección no se pudo leer por completo: %1. Lo que no se pudo leer está marcado como tal y no se guarda.</translation>
    </message>
    <message>
        <source>The change could not be stored: %1.</source>
        <translation>No se ha podido guardar el cambio: %1.</translation>
    </message>
    <message>
        <source>The favorites could not be read: %1.</source>
        <translation>No se han podido leer los favoritos: %1.</translation>
    </message>
    <message>
        <source>The partner&apos;s connection data could not be read: %1. Relaymo was not started.</source>
        <translation>No se han podido leer los datos de conexión del asociado: %1. Relaymo no se ha iniciado.</translation>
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
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Group and Partner sorting</source>
        <translation>Ordenación de grupos y asociados</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Herramientas</translation>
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
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>New group...</source>
        <translation>Nuevo grupo...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+N</source>
        <translation>Ctrl+Shift+N</translation>
    </message>
    <message>
        <source>New partner...</source>
        <translation>Nuevo asociado...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Connect partner</source>
        <translation>Conectar con asociado</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>Invite partner</source>
        <translation>Invitar a asociado</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>Pegar</translation>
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
        <translation>Orden ascendente</translation>
    </message>
    <message>
        <source>Sort descending</source>
        <translation>Orden descendente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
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
        <translation>Importar conexiones...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>About Relaymo Manager</source>
        <translation>Acerca de Relaymo Manager</translation>
    </message>
</context>
<context>
    <name>RelaymoMode</name>
    <message>
        <source>Remote control</source>
        <translation>Control remoto</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>File transfer</source>
        <translation>Transferencia de archivos</translation>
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
        <translation>No instalado</translation>
    </message>
    <message>
        <source>Your Relaymo is either to old, or not installed. Please visit our website and download an up-to-date version.</source>
        <translation>Su Relaymo es demasiado antiguo o no está instalado. Visite nuestro sitio web y descargue una versión actualizada.</translation>
    </message>
    <message>
        <source>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Download Relaymo now&lt;/a&gt;</source>
        <translation>&lt;a href=&quot;https://www.relaymo.com/download&quot;&gt;Descargar Relaymo ahora&lt;/a&gt;</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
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
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>RelaymoQuality</name>
    <message>
        <source>Automatic quality selection</source>
        <translation>Selección automática de calidad</translation>
    </message>
    <message>
        <source>Optimize quality</source>
        <translation>Optimizar calidad</translation>
    </message>
    <message>
        <source>Optimize speed</source>
        <translation>Optimizar velocidad</translation>
    </message>
    <message>
        <source>Custom settings</source>
        <translation>Configuración personalizada</translation>
    </message>
</context>
<context>
    <name>SetAdminPwdForm</name>
    <message>
        <source>Set admin password</source>
        <translation>Establecer contraseña de administrador</translation>
    </message>
    <message>
        <source>The password may only contain characters of the Latin-1 character set (Western European letters, digits and signs). Please choose another password.</source>
        <translation>La contraseña solo puede contener caracteres del juego de caracteres Latin-1 (letras de Europa occidental, dígitos y signos). Elija otra contraseña.</translation>
    </message>
    <message>
        <source>The administrator password could not be stored: %1.</source>
        <translation>No se ha podido guardar la contraseña de administrador: %1.</translation>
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
        <translation>Establecer contraseña de administrador</translation>
    </message>
    <message>
        <source>Administrative password:</source>
        <translation>Contraseña de administrador:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>¡Incorrecto!</translation>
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
        <translation>Información para el usuario</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source>Headline</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
