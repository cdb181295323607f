#pragma once

// Kept for the main window, which calls it before each rebuild of the tree: there are no aliases to import.
class AliasImporter
{
public:
    AliasImporter() = delete;

    static void ImportAliasFromRegistry();
};
