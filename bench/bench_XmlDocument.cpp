// A preferences file is read at every start: a text split into many pieces
// by comments or CDATA sections must load in time linear in its length.
#include "framework/XmlDocument.h"

#include <benchmark/benchmark.h>

namespace {

// One text value of the given number of 8-character pieces ("x" and an
// empty comment); 200,000 pieces make 1.6 MB.
QString Pieces(qint64 count) {
  return QStringLiteral("<root><v>") + QStringLiteral("x<!---->").repeated(count) + QStringLiteral("</v></root>");
}

void LoadTextOfManyPieces(benchmark::State& state) {
  const QString xml = Pieces(state.range(0));
  for (auto _ : state) {
    XmlDocument document;
    document.LoadXml(xml);
    benchmark::DoNotOptimize(document.FirstChild()->FirstChild()->FirstChild()->Value().size());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(state.iterations() * xml.size());
}
BENCHMARK(LoadTextOfManyPieces)
    ->RangeMultiplier(2)
    ->Range(25000, 200000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
