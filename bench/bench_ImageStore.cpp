// The picture store at start: the library's Images folder taken in, then
// the four pictures of the start window asked for, as the program starts.
// The pixels of the other pictures are no part of a start. Run from a
// Release build.
#include "core/cImageServer.h"

#include <benchmark/benchmark.h>
#include <QDir>

namespace {

const QString& ImagesFolder() {
  static const QString folder = QStringLiteral(ALIMORA_SOURCE_DIR "/library/Images");
  return folder;
}

void BM_ImageStoreAtStart(benchmark::State& state) {
  if (!QDir(ImagesFolder()).exists()) {
    state.SkipWithError("no Images folder");
    return;
  }
  for (auto _ : state) {
    cImageServer store;
    store.LoadImages(FolderItem(ImagesFolder()));
    for (const char* name : {"new_user", "meal_screen", "open_user", "Delete"}) {
      benchmark::DoNotOptimize(store.GetImageCloneAsSet(QString::fromLatin1(name), true, 1, false));
    }
  }
}
BENCHMARK(BM_ImageStoreAtStart)->Unit(benchmark::kMillisecond);

}  // namespace
