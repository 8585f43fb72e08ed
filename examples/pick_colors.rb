# A host's side of Tessary: loads the extension, opens the picker and prints what was picked.
#
#   ruby examples/pick_colors.rb [INITIAL_COLOR]     INITIAL_COLOR as 0x00BBGGRR; -1 for none
#   ruby examples/pick_colors.rb --about             shows the about box instead
#
# HALVORN_SO names the extension; without it the script takes build/host/Halvorn.so beside
# this folder when there is one, else the installed extension (gem or package).

built = File.join(__dir__, "..", "build", "host", "Halvorn.so")
if ENV["HALVORN_SO"]
  require File.expand_path(ENV["HALVORN_SO"])
elsif File.exist?(built)
  require File.expand_path(built)
else
  require "Halvorn"
end

unless defined?(Halvorn)
  abort "Tessary did not start: no collection files were found, or no display can be opened."
end

# Ctrl+C in the terminal closes the picker as cancelled and arrives here as Interrupt.
def interruptible(message)
  yield
rescue Interrupt
  warn "Interrupted: #{message}"
  exit 130
end

if ARGV.first == "--about"
  interruptible("the about box was closed.") { Halvorn.ShowAbout }
  exit
end

begin
  initial = ARGV.empty? ? -1 : Integer(ARGV.first)
rescue ArgumentError
  abort "usage: ruby #{$PROGRAM_NAME} [0x00BBGGRR | -1 | --about]"
end

begin
  picked = interruptible("nothing was picked.") { Halvorn.PickColor(initial) }
rescue RangeError => e
  abort "#{$PROGRAM_NAME}: #{e.message}"
end
if picked
  Halvorn.GetPickedCount.times do |i|
    printf("#%06X\t%s\n", Halvorn.GetPickedColor(i) & 0xFFFFFF, Halvorn.GetPickedColorName(i))
  end
else
  puts "Nothing was picked."
end
