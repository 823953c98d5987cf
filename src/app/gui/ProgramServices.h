#pragma once

// Puts in place the windows and printers behind the program's services
// (prompts, printing, print progress, PDF printing, the meal-planning,
// maintenance and enterprise dialogs), as the program does before it opens.
void InstallProgramServices();
