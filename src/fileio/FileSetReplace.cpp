#include "fileio/FileSetReplace.h"

#include <memory>

#include "fileio/AbandonedTemporaryFiles.h"
#include "fileio/FileSetPlacement.h"
#include "fileio/InterruptCleanup.h"

namespace tredlix {

Result<void, FileSetFailure> ReplaceFileSet(const std::filesystem::path& folder,
                                            const std::vector<NewFileContents>& files,
                                            const std::vector<std::filesystem::path>& removed) {
  RemoveAbandonedTemporaryFiles(folder);
  std::vector<std::unique_ptr<FileSetPlacement>> placements;
  for (const NewFileContents& file : files) placements.push_back(MakeFileSetPlacement(file.Path, &file.Bytes));
  for (const std::filesystem::path& path : removed) placements.push_back(MakeFileSetPlacement(path, nullptr));

  for (const auto& placement : placements) {
    if (const std::error_code error = placement->FindEarlier()) return Fail(FileSetFailure{error, placement->Path()});
  }
  for (const auto& placement : placements) {
    if (!placement->Writes()) continue;
    if (const std::error_code error = placement->WriteNew(folder))
      return Fail(FileSetFailure{error, placement->Path()});
  }

  const InterruptCleanup::Hold hold;
  for (const auto& placement : placements) {
    if (!placement->Writes() && !placement->HadEntry()) continue;  // already gone
    if (const std::error_code error = placement->Place(folder)) {
      for (auto done = placements.rbegin(); done != placements.rend(); ++done) (*done)->TakeBack();
      SyncFileSetFolder(folder);
      return Fail(FileSetFailure{error, placement->Path()});
    }
  }
  SyncFileSetFolder(folder);
  for (const auto& placement : placements) placement->RemoveKept();
  return {};
}

}  // namespace tredlix
