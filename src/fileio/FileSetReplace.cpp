/*
 * Changes several names of one folder in passes over a list of placements, written files first and
 * removals after them. Checking and writing finish for the whole list before a name is changed, so
 * a failure there returns without any taking back. Later, a failed Place makes the placements undo
 * their parts in reverse order.
 */
#include "fileio/FileSetReplace.h"

#include <memory>

#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileSetPlacement.h"
#include "fileio/InterruptCleanup.h"

namespace tredlix {

Result<void, FileSetFailure> ReplaceFileSet(const std::filesystem::path& folder,
                                            const std::vector<NewFileContents>& files,
                                            const std::vector<std::filesystem::path>& removed, const MoveEntry& move) {
  RemoveAbandonedTemporaryFiles(folder);
  std::vector<std::unique_ptr<FileSetPlacement>> placements;
  // The placement keeps a pointer to the bytes, so files must stay unchanged until this function
  // returns.
  for (const NewFileContents& file : files) placements.push_back(MakeFileSetPlacement(file.Path, &file.Bytes, move));
  for (const std::filesystem::path& path : removed) placements.push_back(MakeFileSetPlacement(path, nullptr, move));

  for (const auto& placement : placements) {
    if (const std::error_code error = placement->FindEarlier())
      return Fail(FileSetFailure{error, placement->Path(), {}});
  }
  for (const auto& placement : placements) {
    if (!placement->Writes()) continue;
    if (const std::error_code error = placement->WriteNew(folder))
      return Fail(FileSetFailure{error, placement->Path(), {}});
  }

  // Lives until the function returns, so taking back and removing the kept entries happen under it
  // too.
  const InterruptCleanup::Hold hold;
  for (const auto& placement : placements) {
    if (!placement->Writes() && !placement->HadEntry()) continue;  // already gone
    if (const std::error_code error = placement->Place(folder)) {
      FileSetFailure failure{error, placement->Path(), {}};
      // This also visits the placement that failed and those not reached: if the second of three
      // fails, TakeBack runs on the third, second and first, and each goes by its own recorded
      // progress.
      for (auto done = placements.rbegin(); done != placements.rend(); ++done) {
        if (auto standsAt = (*done)->TakeBack()) failure.SetAside.push_back({(*done)->Path(), std::move(*standsAt)});
      }
      SyncFileSetFolder(folder);
      return Fail(std::move(failure));
    }
  }
  SyncFileSetFolder(folder);
  for (const auto& placement : placements) placement->RemoveKept();
  return {};
}

}  // namespace tredlix
