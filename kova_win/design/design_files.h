#pragma once
// Moving the design between memory and its pairs of files: a project (base name with ".MSJ" and
// ".MBJ"), the work files "KOVAJKN.<tag>" and "KOVABLK.<tag>" in the program folder (tags "EDT",
// "ORG", "CAL"), and the calculation pair that the engines read. Every file is written through a
// temporary file and renamed over the old one only when complete.

#include <filesystem>
#include <string>

#include "kova_win/design/design_data.h"
#include "kova_win/design/user_prompt.h"

namespace kova {

// The work conditions file of a tag in the program folder: "KOVAJKN.<tag>" ("KOVAJKN.CAL" is the one
// the engines of a run read).
std::filesystem::path WorkConditionsFile(const std::filesystem::path& folder, const std::string& tag);

// Writes the pair. to_work 0: `name` is the project path without extension. Otherwise `name` is the
// tag and the files go into d.app_path; the custom data "DUZ_DAT.CST" there are read to decide line
// 25 of the conditions file, and the tag "CAL" also makes the checks that refuse a calculation.
// `status` becomes 0 when both files were written completely, -1 after a failure or a refusal (each
// reported through `prompt`). Trims the job name, force names, block names and fill names in place.
void WriteDesignFiles(DesignData& d, const std::string& name, int to_work, int& status, UserPrompt& prompt);

// Reads a project pair into the design, which is first reset to its defaults (the custom data are
// kept: they belong to the installation). `base` is the project path without extension; each
// extension is found in any letter case. A failure is reported through `prompt`; what was read stays.
// A pair whose calculation files the engines would refuse for an option or count beyond its values is
// refused so; line 25 is judged as the work files in the design's app_path would hold it. Sets file_ver.
void ReadProjectFiles(DesignData& d, const std::string& base, UserPrompt& prompt);

// Whether the work-file pair of tag_a differs line by line from the pair of tag_b in d.app_path.
// A file that cannot be read differs from everything; an empty file differs from a non-empty one.
bool DesignFilesDiffer(const DesignData& d, const std::string& tag_a, const std::string& tag_b);

}  // namespace kova
