#pragma once

class clsDatabase;

namespace basMain {

// Puts a data-access object in the place of basMain::ALDB for the calling
// thread only: a worker with a connection of its own (the health check)
// sets it for the time it runs; nullptr ends it.
void SetThreadALDB(clsDatabase* database);

}  // namespace basMain
