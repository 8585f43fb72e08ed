# The tessary gem, built with `gem build tessary.gemspec` in the source folder; Bundler finds it
# through `gem "tessary", path: "…"`. Installing it builds the Ruby extension Halvorn.so from
# source, so that `require "Halvorn"` loads the picker. Collections come from the system's data
# folders or from $TESSARY_COMMON_APPDATA (see the README).
version = File.read(File.join(__dir__, "CMakeLists.txt"))[/project\(Tessary VERSION ([\d.]+)/, 1]

# What the extension's build needs: the engine, the widgets, the host bridge and the help
# pages; not the command line, tests, benchmarks or fuzz targets.
SOURCE_FOLDERS = %w[engine color state dnd palette style resources widgets host help].freeze

Gem::Specification.new do |tessary|
  tessary.name = "tessary"
  tessary.version = version
  tessary.summary = "Paint-colour picker for a 3D modelling host, as the Ruby extension Halvorn"
  tessary.description = <<~TEXT
    Tessary lets users browse paint-colour collections card by card, look at colour schemes,
    trend colours, textures and products for a chip, gather chips in My Palette, match any
    RGB colour to the nearest chips by CIEDE2000 and import colours measured with a
    colour-capture device. Installing the gem builds the extension with CMake; it needs
    Qt 6, libxml2, SQLite and the X11 libraries.
  TEXT
  tessary.authors = ["Tessary developers"]
  tessary.email = ["tessary@example.org"]
  tessary.required_ruby_version = ">= 3.0"
  tessary.requirements = ["CMake 3.21", "Qt 6 (Core, Gui, Widgets, Sql)", "libxml2",
                          "SQLite 3", "libX11 and libxcb"]
  tessary.files = Dir.chdir(__dir__) do
    ["CMakeLists.txt", "README.md", "tessary.gemspec", "packaging/gem/extconf.rb"] +
      Dir.glob("{#{SOURCE_FOLDERS.join(',')}}/**/*").select { |path| File.file?(path) }
  end
  tessary.extensions = ["packaging/gem/extconf.rb"]
  tessary.require_paths = ["lib"]
end
