#include "enterprise/gui/EnterpriseWindows.h"

#include "enterprise/EnterpriseDialogs.h"
#include "enterprise/clsEnterpriseClient.h"
#include "enterprise/gui/frmEnterpriseError.h"
#include "framework/gui/Application.h"
#include "ui/CrashNiceTimerKX.h"

#include <QGuiApplication>

namespace EnterpriseWindows {

void Install() {
  EnterpriseDialogs::Install({[](const QString& reason) { return (new frmEnterpriseError())->ShowModal(reason); },
                              [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }});
  clsEnterpriseClient::Singleton()->SetQuitActions(
      {[] { Application::Quit(0); }, [](qint64 milliseconds) { CrashNiceTimerKX::Singleton()->Run(milliseconds); }});
}

}  // namespace EnterpriseWindows
