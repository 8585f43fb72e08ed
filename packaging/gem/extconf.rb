# Builds the Ruby extension Halvorn.so for the tessary gem. RubyGems runs this script, then
# `make` and `make install` with the Makefile it writes: the Makefile builds the extension
# with CMake (no command line, tests or demo data) and installs it with its help pages into
# the folder RubyGems names.
require "etc"
require "rbconfig"
require "shellwords"

SOURCE = File.expand_path("../..", __dir__)

# How each piece is looked for (a program on PATH, pkg-config modules or one of Ruby's
# headers), what it is called and which Debian packages bring it.
REQUIREMENTS = [
  [:program, "cmake", "CMake 3.21 or newer", "cmake"],
  [:program, "make", "make", "make"],
  [:program, "pkg-config", "pkg-config", "pkg-config"],
  [:program, "c++", "a C++17 compiler", "g++"],
  [:modules, "Qt6Core Qt6Gui Qt6Widgets Qt6Sql", "Qt 6 (Core, Gui, Widgets, Sql)", "qt6-base-dev"],
  [:modules, "libxml-2.0", "libxml2", "libxml2-dev"],
  [:modules, "sqlite3", "SQLite 3", "libsqlite3-dev"],
  [:modules, "x11 xcb", "the X11 and XCB client libraries", "libx11-dev libxcb1-dev"],
  [:ruby_header, "ruby.h", "Ruby's headers", "ruby-dev"],
].freeze

def program?(name)
  ENV.fetch("PATH", "").split(File::PATH_SEPARATOR).any? do |folder|
    File.executable?(File.join(folder, name))
  end
end

def present?(kind, what)
  case kind
  when :program then program?(what)
  when :ruby_header then File.exist?(File.join(RbConfig::CONFIG["rubyhdrdir"], what))
  else
    program?("pkg-config") &&
      system("pkg-config", "--exists", *what.split, out: File::NULL, err: File::NULL)
  end
end

def missing_requirements
  REQUIREMENTS.reject { |kind, what, _, _| present?(kind, what) }
end

missing = missing_requirements
unless missing.empty?
  packages = missing.map { |_, _, _, debian| debian }.join(" ")
  warn "tessary: Halvorn.so cannot be built; missing:"
  missing.each { |_, _, name, _| warn "  - #{name}" }
  warn "On Debian or Ubuntu, install them with:"
  warn "  sudo apt-get install #{packages}"
  exit 1
end

# RubyGems points sitearchdir at the folder whose files become the gem's extension.
destination = RbConfig::CONFIG["sitearchdir"]
build = File.join(Dir.pwd, "build")
configure = [
  "cmake", "-S", SOURCE, "-B", build,
  "-DCMAKE_BUILD_TYPE=Release",
  "-DTESSARY_EXTENSION_ONLY=ON",
  "-DBUILD_TESTING=OFF",
  "-DRuby_EXECUTABLE=#{RbConfig.ruby}",
]
compile = ["cmake", "--build", build, "--target", "Halvorn", "--parallel", Etc.nprocessors.to_s]

# The folders are quoted where the rules use them, so that they may hold blanks.
File.write("Makefile", <<~MAKEFILE)
  sitearchdir = #{destination}
  BUILD = #{build}

  all:
  \t#{configure.shelljoin}
  \t#{compile.shelljoin}

  # The build folder is removed once the extension is installed: the gem keeps only the
  # extension and its help pages.
  install: all
  \tmkdir -p "$(DESTDIR)$(sitearchdir)"
  \tcp "$(BUILD)/host/Halvorn.so" "$(DESTDIR)$(sitearchdir)/"
  \tcp -R "$(BUILD)/host/help" "$(DESTDIR)$(sitearchdir)/"
  \trm -rf "$(BUILD)"

  clean:
  \trm -rf "$(BUILD)"

  .PHONY: all install clean
MAKEFILE
