# Two picks for an assistive-technology client that drives the picker from outside (see
# accessibility_client.py): after each, one JSON line with what PickColor returned and the
# names of the colours picked. Needs an X server.
#   ruby tests/host/pick_for_client.rb HALVORN_SO HALVORN_CLI

require "json"
require_relative "pick_driver"

start_halvorn(ARGV, "pick_for_client.rb")

$stdout.sync = true
2.times do |pick|
  picked = Halvorn.PickColor(-1)
  names = picked ? Array.new(Halvorn.GetPickedCount) { |i| Halvorn.GetPickedColorName(i) } : []
  puts JSON.generate({ "pick" => pick + 1, "picked" => picked, "names" => names })
end
