# openbox.sh: sourced by the screenshot scripts; writes an openbox configuration whose title bars
# carry the close box only, as the console asks for, into the folder $1 (as $1/openbox/rc.xml).
write_openbox_rc() {
  mkdir -p "$1/openbox"
  cat > "$1/openbox/rc.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc"><theme><titleLayout>NLC</titleLayout></theme></openbox_config>
XML
}
