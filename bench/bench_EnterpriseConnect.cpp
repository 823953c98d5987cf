// A practice's programs starting together: N programs (10, 50, 100, 200)
// send their connect requests at the same moment to a real enterprise server
// on loopback, made by the README's steps (--make-installation), each over a
// TLS connection of its own with the program's connect timeout, as the
// program opens a session. Prints the median (p50), p95 and longest connect
// time, the connects that took longer than 3 s and the errors.
// ALIMORA_BENCH_ENTERPRISE_SERVER names another server program to measure
// (an older build, say) in place of this build's.
#include "core/RuntimeException.h"
#include "enterprise/EnterpriseSettings.h"
#include "enterprise/clsEnterpriseClient.h"
#include "framework/SQLiteDatabase.h"

#include <benchmark/benchmark.h>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace {

QString ServerProgram() {
  const QString other = qEnvironmentVariable("ALIMORA_BENCH_ENTERPRISE_SERVER");
  return other.isEmpty() ? QStringLiteral(ALIMORA_ENTERPRISE_SERVER) : other;
}

// An installation made by the server itself, with a practice database, and
// the server listening on a free port of 127.0.0.1.
struct RunningServer {
  RunningServer() {
    const QString folder = mFolder.filePath("installation");
    QProcess make;
    make.start(ServerProgram(), {"--make-installation", folder});
    if (!make.waitForFinished(60000) || make.exitCode() != 0) return;
    {
      SQLiteDatabase practice{FolderItem(mFolder.filePath("practice.rsd"))};
      practice.CreateDatabaseFile();
      practice.SQLExecute("create table User (UserID Integer primary key)");
      practice.Commit();
    }
    {
      QSettings ini(folder + "/server.ini", QSettings::IniFormat);
      ini.setValue("Server/Address", "127.0.0.1");
      ini.setValue("Server/Port", 0);
      ini.setValue("Server/DatabasePath", mFolder.filePath("practice.rsd"));
    }
    mSettings = EnterpriseSettings::Load(folder + "/enterprise.ini");
    mServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mServer.start(ServerProgram(), {"--settings", folder + "/server.ini"});
    QByteArray out;
    while (!out.contains('\n') && mServer.waitForReadyRead(20000)) out += mServer.readAllStandardOutput();
    if (out.startsWith("Listening on port ")) mPort = out.trimmed().mid(18).toUInt();
  }
  ~RunningServer() {
    mServer.kill();
    mServer.waitForFinished(5000);
  }
  QString BaseUrl() const { return QStringLiteral("https://127.0.0.1:%1/api/").arg(mPort); }

  QTemporaryDir mFolder;
  EnterpriseSettings mSettings;
  QProcess mServer;
  quint32 mPort = 0;
};

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, size_t(fraction * double(values.size() - 1) + 0.5))];
}

void ConnectTogether(benchmark::State& state) {
  static RunningServer server;
  if (server.mPort == 0) {
    state.SkipWithError("the enterprise server did not start");
    return;
  }
  const int programs = int(state.range(0));
  std::vector<double> times;
  QMap<QString, int> errors;
  std::mutex results;
  for (auto _ : state) {
    std::latch start(programs + 1);
    std::vector<std::thread> threads;
    const auto wave = std::chrono::steady_clock::now();
    for (int program = 0; program < programs; ++program) {
      threads.emplace_back([&] {
        clsClientSession request;
        request.ClientId = QStringLiteral("bench");
        request.PlatformId = QStringLiteral("linux");
        start.arrive_and_wait();
        const auto begun = std::chrono::steady_clock::now();
        request.Connected = QDateTime::currentDateTimeUtc();
        QString failure;
        try {
          clsEnterpriseClient::ConnectExchange(server.mSettings, server.BaseUrl(), request,
                                               clsEnterpriseClient::kConnectTimeoutMs);
        } catch (const RuntimeException& error) {
          failure = error.Message.left(60);
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
        const std::lock_guard<std::mutex> lock(results);
        times.push_back(ms);
        if (!failure.isEmpty()) ++errors[failure];
      });
    }
    start.arrive_and_wait();
    for (std::thread& thread : threads) thread.join();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - wave).count());
  }
  int failed = 0;
  for (const int count : errors) failed += count;
  const auto over3s = std::count_if(times.begin(), times.end(), [](double ms) { return ms > 3000; });
  state.counters["p50_ms"] = Percentile(times, 0.50);
  state.counters["p95_ms"] = Percentile(times, 0.95);
  state.counters["max_ms"] = Percentile(times, 1.0);
  state.counters["over_3s"] = double(over3s);
  state.counters["errors"] = failed;
  for (auto it = errors.cbegin(); it != errors.cend(); ++it) {
    std::fprintf(stderr, "%d programs: %d x \"%s...\"\n", programs, it.value(), qPrintable(it.key()));
  }
}
BENCHMARK(ConnectTogether)
    ->Arg(10)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
