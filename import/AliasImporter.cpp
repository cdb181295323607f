/*
 * Defines the alias import as a no-op: calling it reads and changes nothing.
 */
#include "AliasImporter.h"

void AliasImporter::ImportAliasFromRegistry()
{
}
