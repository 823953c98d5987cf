#pragma once

#include <QString>

class Database;

// Runs a file of the template database's seed folder (library/seed) on a
// connection, as the template is built; a test failure when it fails.
void ApplySeedFile(Database& connection, const QString& fileName);

// A file of the source tree, by its path from the tree's root.
QString SourceFilePath(const QString& relativePath);

// The template database that the build made from the seed folder, in the
// library folder the tests run with (ALIMORA_LIBRARY_DIR).
QString TemplateDatabasePath();
