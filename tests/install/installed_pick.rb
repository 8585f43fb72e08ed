# A host's Ruby that finds the extension by name only, as an installed gem or package gives
# it: `require "Halvorn"` with no path. Cancels one pick with Escape and checks where the
# module was loaded from.
#   ruby installed_pick.rb HALVORN_CLI EXPECTED_FOLDER
# Run with GEM_HOME set (the gem is activated first, so that it wins over any system copy)
# or with the folder on RUBYLIB. Needs an X server and xdotool.

require_relative "../host/pick_driver"

cli, expected_folder = ARGV
abort "usage: installed_pick.rb HALVORN_CLI EXPECTED_FOLDER" unless cli && expected_folder
prepare_demo_environment(cli, "installed_pick.rb")
require_relative "../host/host_window"
gem "tessary" if ENV["GEM_HOME"]
require "Halvorn"
abort "installed_pick.rb: the Halvorn module did not start" unless defined?(Halvorn)

loaded = $LOADED_FEATURES.grep(%r{/Halvorn\.so\z}).first.to_s
unless File.realpath(loaded).start_with?(File.realpath(expected_folder) + "/")
  abort "installed_pick.rb: Halvorn.so was loaded from #{loaded}, not from #{expected_folder}"
end
puts "loaded #{loaded}"

cancelled, seconds = drive_pick(0x00336699, escape_until_closed)
puts format("cancelled pick: %p after %.1f s", cancelled, seconds)
abort "installed_pick.rb: the cancelled pick returned #{cancelled.inspect}" unless cancelled == false
