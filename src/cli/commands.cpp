#include "cli/commands.h"

#include <spdlog/spdlog.h>

#include <iostream>

#include "cli/command.h"
#include "common/version.h"
#include "common/years.h"

namespace meridian::cli {

void addGlobalOptions(CLI::App& sub, GlobalOptions& g) {
  sub.add_option("--data", g.dataDir, "data folder (database file, documents, settings); default $MERIDIAN_DATA or a per-user folder");
  sub.add_option("--db", g.dbUrl, "database URL (sqlite:///path or mysql://user:pass@host:port/db); default $MERIDIAN_DB or the data folder's SQLite file");
  sub.add_flag("--new-practice", g.newPractice,
               "create an empty database even though the data folder holds documents or backups of a practice");
}

int yearOfAssessmentYear(const std::string& ay) {
  const int year = yearOfEntry(ay);
  if (ay.size() != 7 || year == 0 || assessmentYearText(year) != ay)
    throw std::runtime_error("--ay must be an assessment year such as 2016-17, not \"" + ay + "\"");
  return year;
}

int guarded(const std::function<int()>& action) {
  try {
    return action();
  } catch (const std::exception& e) {
    std::cerr << "meridian: " << e.what() << "\n";
    return 1;
  }
}

int run(int argc, char** argv) {
  spdlog::set_level(spdlog::level::warn);
  CLI::App app{"Meridian: the income-tax work of a practice"};
  app.require_subcommand(0, 1);
  bool version = false;
  app.add_flag("--version", version, "print the version and stop");
  GlobalOptions g;
  Action chosen;
  addServeCommand(app, g, chosen);
  addUserCommand(app, g, chosen);
  addDemoCommand(app, g, chosen);
  addClientsCommand(app, g, chosen);
  addEstimateCommand(app, g, chosen);
  addBackupCommands(app, g, chosen);
  addComputeCommand(app, g, chosen);
  addComputationCommand(app, g, chosen);
  addDataSetCommand(app, g, chosen);
  addCheckCommand(app, g, chosen);
  addEfileCommands(app, g, chosen);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e);
  }
  if (version) {
    std::cout << kVersion << "\n";
    return 0;
  }
  if (!chosen) {
    std::cout << app.help();
    return 0;
  }
  return guarded(chosen);
}

}  // namespace meridian::cli
