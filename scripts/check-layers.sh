#!/usr/bin/env bash
# Fails, naming the lines, when code below the program reaches the program's
# globals: the database and the current client are handed to the code that
# works on them, and only src/app (the program put together) asks for them.
# Logic files (those outside src/app, src/ui and the gui/ folders) include no
# app/ header either; windows may include the app/gui headers that open other
# windows.
set -euo pipefail
cd "$(dirname "$0")/.."

# Windows that follow whoever is the current client rather than keeping one;
# each asks src/app for her when it needs her.
follow_current=(
  src/body/gui/BodyDataWindow.cpp               # closes itself when another client becomes current
  src/clients/gui/frmUserList.cpp               # the client list: opens, deletes and clears whoever is current
  src/clients/gui/frmUser_close.cpp             # a deleted client stops being the current one
  src/maintenance/gui/frmRestoreDatabase.cpp     # archives the program's open database and has the program open the restored one
  src/reports/gui/frmTextReport.cpp             # exports for whoever is current when Export is clicked
  src/reports/gui/frmUserReports.cpp            # reports on whoever is current and follows a change of her
  src/scale/gui/frmScaleData_TanitaBf350.cpp    # prints the sheet of the wizard's client, else the current one
  src/webupload/gui/frmWebUpload.cpp            # saves the open windows of the client being uploaded when she is the current one
  src/wizard/gui/frmDietWizard_layout.cpp       # edit mode starts from a copy of the current client
  src/wizard/gui/frmDietWizard_save.cpp         # the windows it opens work on its client only once she is the current one
  src/wizard/gui/frmDietWizard_targets.cpp      # follows what the dietary needs window changed in the current client
)

status=0
mapfile -t sources < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) -not -path 'src/app/*' -not -path src/main.cpp | sort)
is_window() { [[ "$1" == src/ui/* || "$1" == */gui/* ]]; }
is_follower() {
  local f
  for f in "${follow_current[@]}"; do [[ "$1" == "$f" ]] && return 0; done
  return 1
}

for file in "${sources[@]}"; do
  if ! is_follower "$file"; then
    if hits=$(grep -nE 'basMain::(ALDB|SetALDB|User|SetUser)\(' "$file"); then
      sed "s|^|$file:|" <<<"$hits" >&2
      status=1
    fi
  fi
  if ! is_window "$file"; then
    if hits=$(grep -nE '#include "app/' "$file"); then
      sed "s|^|$file:|" <<<"$hits" >&2
      status=1
    fi
  fi
done

if ((status != 0)); then
  echo "These lines reach the program's globals or headers from below it: pass the database and the client in." >&2
fi
exit "$status"
