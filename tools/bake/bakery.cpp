/*
 * Runs the catalogue's recipes and writes their results into a folder. Matching recipes become
 * jobs on the calling thread, worker threads share them out through a counter, and the finished
 * pictures are then gathered into the batch.
 */
#include "bakery.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>
#include <vector>

#include "util/error.h"
#include "util/text.h"

namespace tarnwick {
namespace {

namespace fs = std::filesystem;
using art::Catalogue;

// The recipe is borrowed from the catalogue, which must outlive the job. The picture stays empty
// for a plain file.
struct Job {
  std::string path;
  const Catalogue::Recipe* recipe;
  Image picture;
};

void write_bytes(const std::string& bytes, const fs::path& path) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  // Flushing here brings out a failed write, which the destructor would swallow.
  require(out.flush(), "cannot write " + path.string());
}

void run(Job& job, const fs::path& folder) {
  try {
    if (const auto* draw = std::get_if<Catalogue::PictureRecipe>(job.recipe)) {
      job.picture = (*draw)();
      save_png(job.picture, folder / job.path);
    } else {
      write_bytes(std::get<Catalogue::FileRecipe>(*job.recipe)(), folder / job.path);
    }
  } catch (const std::exception& error) {
    fail(job.path + ": " + error.what());
  }
}

void run_on_all_cores(std::vector<Job>& jobs, const fs::path& folder) {
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    // Each increment hands out a different index, so no two threads touch the same job and the
    // vector needs no lock.
    for (std::size_t i = next++; i < jobs.size(); i = next++) run(jobs[i], folder);
  };
  // The core count may be reported as 0, hence at least one worker.
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) worker = std::async(std::launch::async, work);
  // Rethrows a worker's exception. The remaining futures then wait in their destructors, so no
  // thread outlives the jobs.
  for (auto& worker : workers) worker.get();
}

}  // namespace

Batch bake(const Catalogue& catalogue, std::string_view only, const fs::path& folder) {
  std::vector<Job> jobs;
  for (const auto& [path, recipe] : catalogue.recipes()) {
    if (!contains(path, only)) continue;
    // Folders are made before the threads start, so the workers can just open their files.
    fs::create_directories((folder / path).parent_path());
    jobs.push_back({path, &recipe});
  }
  run_on_all_cores(jobs, folder);

  Batch batch{.files = static_cast<int>(jobs.size())};
  for (Job& job : jobs) {
    if (!job.picture.empty()) batch.pictures[job.path] = std::move(job.picture);
  }
  return batch;
}

}  // namespace tarnwick
