/*
 * Times the writing and the parsing of a 256 by 256 world's save text, held in memory. Both
 * benchmarks get their text from write_world, so the reader parses just what the writer produces,
 * and both report bytes processed.
 */
#include <benchmark/benchmark.h>

#include "util/save_text.h"

namespace tarnwick {
namespace {

constexpr Size world_size{256, 256};

/// One record a cell, which is what makes up most of a world file.
Value environment_map() {
  Value map = Value::table();
  for (int x = 0; x < world_size.w; ++x) {
    Value column = Value::table();
    for (int y = 0; y < world_size.h; ++y) {
      // Environments alternate like a chessboard: cell 0,0 gets 0 and cell 0,1 gets 1.
      column.push(Value::record({{"environment", (x + y) % 2},
                                 {"footstep", "grass"},
                                 {"song", "forest"},
                                 {"sounds", Value::list({"birds"})}}));
    }
    map.push(column);
  }
  return map;
}

void write_world(SaveWriter& writer, const Value& environment) {
  for (const char* name : {"m", "w", "l"}) {
    // Values run from -1 to 21: cell 0,0 gives -1, and cell 3,1 gives 22 % 23 - 1 = 21.
    writer.save_cmap(name, world_size, [](Point cell) { return (cell.x * 7 + cell.y) % 23 - 1; });
  }
  writer.save("e", environment);
}

void WriteWorldFile(benchmark::State& state) {
  const Value environment = environment_map();
  std::int64_t bytes = 0;
  for (auto _ : state) {
    // A fresh writer each time keeps the text from growing across iterations.
    SaveWriter writer;
    write_world(writer, environment);
    bytes += std::ssize(writer.text());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(WriteWorldFile)->Unit(benchmark::kMillisecond);

void ReadWorldFile(benchmark::State& state) {
  SaveWriter writer;
  write_world(writer, environment_map());
  for (auto _ : state) benchmark::DoNotOptimize(read_save_text(writer.text(), "world.save"));
  state.SetBytesProcessed(state.iterations() * std::ssize(writer.text()));
}
BENCHMARK(ReadWorldFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarnwick
