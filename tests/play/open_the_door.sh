#!/bin/sh
# Stands in for a person at a text editor: saves the entity file that it is given, with a shut door made open.
exec sed -i 's/"shut"/"open"/' "$1"
