#pragma once

#include <QString>

class Database;

// Runs a file of the template database's seed folder (library/seed) on a
// connection, as the template is built; a test failure when it fails.
void ApplySeedFile(Database& connection, const QString& fileName);
